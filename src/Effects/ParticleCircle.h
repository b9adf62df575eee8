#pragma once
#include "Effects/ParticleSteering.h"

namespace Moltrask::Zarnith
{
// Keeps particles on a ring that turns at a constant angular speed: each heads for the point of
// the ring a frame's turn further on.
class ParticleCircle final : public ParticleSteering
{
public:
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_angularSpeed = degreesPerSecond; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    Engine::Vector3 Velocity(const Engine::Vector3& position) const override;

private:
    float m_angularSpeed = 360.0f;
    float m_radius = 0.7f;
};
} // namespace Moltrask::Zarnith
