#pragma once
#include <functional>

#include "Platform/Engine/Component.h"

namespace Zarnith
{
class EnemyMovement;

// Draws its enemy where it will be the visual offset later (earlier, for a negative one), along
// the road it is on, so that what the player sees arrives with what they hear. Only the picture
// moves: the enemy itself, and the arrival judged from it, stay where play puts them.
class EnemyVisualLead final : public Engine::Component
{
public:
    // The lead in seconds is asked each frame: a change made from the pause menu shows as the run
    // resumes.
    void SetMovement(EnemyMovement& movement, std::function<double()> lead)
    {
        m_movement = &movement;
        m_lead = std::move(lead);
    }

protected:
    void LateUpdate() override;

private:
    EnemyMovement* m_movement = nullptr;
    std::function<double()> m_lead;
};
} // namespace Zarnith
