#pragma once
#include "TimeManagement/TimeDependant.h"

namespace Engine
{
class ParticleSystem;
}

namespace Moltrask::TimeManagement
{
// Advances a particle system by its clock's frame time, so a stopped clock holds the particles
// still and a running one moves them on from where they stood.
class ParticleSystemController final : public TimeDependant
{
public:
    void SetParticles(Engine::ParticleSystem& particles) { m_particles = &particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::ParticleSystem* m_particles = nullptr;
};
} // namespace Moltrask::TimeManagement
