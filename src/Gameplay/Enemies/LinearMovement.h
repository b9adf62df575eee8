#pragma once
#include "Gameplay/Core/Angle.h"
#include "Gameplay/Enemies/EnemyMovement.h"

namespace Zarnith
{
// Straight along the spawn diagonal.
class LinearMovement final : public EnemyMovement
{
public:
    Engine::Vector3 GetPosition(float elapsed) override;

protected:
    void Setup() override;

private:
    Moltrask::Angle m_angle;
};
} // namespace Zarnith
