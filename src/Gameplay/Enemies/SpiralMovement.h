#pragma once
#include "Gameplay/Core/Angle.h"
#include "Gameplay/Enemies/EnemyMovement.h"

namespace Zarnith
{
// Along the same radius as the linear movement, turning a quarter turn counter-clockwise from the
// moment it comes on screen until it meets the eye.
class SpiralMovement : public EnemyMovement
{
public:
    Engine::Vector3 GetPosition(float elapsed) override;
    float RotationStart() const { return m_rotationStart; }

protected:
    void Setup() override;

private:
    Moltrask::Angle m_startAngle;
    float m_rotationStart = 0.0f; // 0: not yet on screen
};
} // namespace Zarnith
