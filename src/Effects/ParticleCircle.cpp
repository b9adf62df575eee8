/*
 * Steers a particle toward the ring point slightly ahead of its own angle. At 360 degrees per
 * second and a frame of 1/60 s, that is 6 degrees.
 */
#include "Effects/ParticleCircle.h"

#include "Gameplay/Core/Angle.h"
#include "Platform/Engine/Time.h"

namespace Moltrask::Zarnith
{
Engine::Vector3 ParticleCircle::Velocity(const Engine::Vector3& position) const
{
    const float angle = Angle::FromPosition({position.x, position.y}).Degrees();
    const Engine::Vector2 target =
        Angle::ToPosition(angle + m_angularSpeed * Engine::Time::DeltaTime(), m_radius);
    // The -z term draws it back to the ring's plane.
    return Engine::Vector3(target.x - position.x, target.y - position.y, -position.z);
}
} // namespace Moltrask::Zarnith
