#pragma once
#include "Effects/ParticleSteering.h"

namespace Moltrask::Zarnith
{
// Draws particles inward along a clockwise spiral: the inward pull is full at MaxDistance and
// fades to nothing at Radius; the sideways drift is constant.
class ParticleSpiral final : public ParticleSteering
{
public:
    float TangentialSpeed() const { return m_tangentialSpeed; }
    void SetTangentialSpeed(float speed) { m_tangentialSpeed = speed; }
    float CentripetalSpeed() const { return m_centripetalSpeed; }
    void SetCentripetalSpeed(float speed) { m_centripetalSpeed = speed; }
    float MaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    // Inside the radius (and at the centre, where there is no direction) a particle is no
    // longer pulled in.
    Engine::Vector3 Velocity(const Engine::Vector3& position) const override;

private:
    float m_tangentialSpeed = 0.0f;
    float m_centripetalSpeed = 0.0f;
    float m_maxDistance = 4.0f;
    float m_radius = 0.7f;
};
} // namespace Moltrask::Zarnith
