#pragma once
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Particles/Particle.h"

namespace Engine
{
class ParticleSystem;
}

namespace Moltrask::Zarnith
{
// Steers the live particles of a particle system every frame, after the regular updates, by
// giving each a new velocity; positions stay the particle system's to move. Works in the
// system's own coordinates, whose origin is the shape's centre.
class ParticleSteering : public Engine::Component
{
public:
    void SetParticleSystem(Engine::ParticleSystem& particles) { m_particleSystem = &particles; }
    int BufferLength() const { return m_maxParticles; }

protected:
    // The buffer is sized once, from the system's maximum when first enabled.
    void OnEnable() override;
    void LateUpdate() override;
    virtual Engine::Vector3 Velocity(const Engine::Vector3& position) const = 0;

private:
    Engine::ParticleSystem* m_particleSystem = nullptr;
    std::vector<Engine::Particle> m_particles;
    int m_maxParticles = 0;
};
} // namespace Moltrask::Zarnith
