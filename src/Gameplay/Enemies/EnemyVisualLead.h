#pragma once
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
    void SetMovement(EnemyMovement& movement) { m_movement = &movement; }

protected:
    void LateUpdate() override;

private:
    EnemyMovement* m_movement = nullptr;
};
} // namespace Zarnith
