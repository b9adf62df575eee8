/*
 * Combines an inward pull with a sideways drift at right angles to it in the xy plane.
 */
#include "Effects/ParticleSpiral.h"

#include <cmath>

namespace Moltrask::Zarnith
{
Engine::Vector3 ParticleSpiral::Velocity(const Engine::Vector3& position) const
{
    const float distance = std::sqrt(position.x * position.x + position.y * position.y + position.z * position.z);
    if (distance <= 0.0f)
        return Engine::Vector3(0.0f, 0.0f, 0.0f);
    const Engine::Vector3 outward(position.x / distance, position.y / distance, position.z / distance);
    const float span = m_maxDistance - m_radius;
    // With radius 0.7 and maximum 4, a particle at 2.35 is halfway, and 0.5 to the power 0.3 gives
    // about 0.81 of the pull. Beyond the maximum it exceeds 1.
    const float pull = (distance > m_radius && span > 0.0f) ? std::pow((distance - m_radius) / span, 0.3f) : 0.0f;
    const float inward = m_centripetalSpeed * pull;
    return Engine::Vector3(-outward.x * inward + outward.y * m_tangentialSpeed,
                           -outward.y * inward - outward.x * m_tangentialSpeed, -outward.z * inward);
}
} // namespace Moltrask::Zarnith
