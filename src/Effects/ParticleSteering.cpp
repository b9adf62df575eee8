/*
 * Copies the live particles into a buffer, replaces each velocity with what the subclass's
 * Velocity returns for its position, and hands them back. The buffer is reused from frame to
 * frame.
 */
#include "Effects/ParticleSteering.h"

#include <algorithm>
#include <span>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Particles/ParticleSystem.h"

namespace Moltrask::Zarnith
{
void ParticleSteering::OnEnable()
{
    if (m_particleSystem == nullptr)
        return;
    m_maxParticles = m_particleSystem->MaxParticles();
    if (m_particles.empty())
        m_particles.resize(static_cast<std::size_t>(m_maxParticles));
    // A later enabling keeps the old buffer even if the system's maximum has changed, so the limit
    // follows the buffer's real size.
    m_maxParticles = static_cast<int>(m_particles.size());
}

void ParticleSteering::LateUpdate()
{
    if (m_particleSystem == nullptr)
        return;
    const int count = m_particleSystem->ParticleCount();
    if (count > m_maxParticles)
        Engine::Debug::LogWarning("More than {0} particles needed", m_maxParticles);
    const int steered = m_particleSystem->GetParticles(m_particles);
    // Particles beyond the buffer are not steered.
    const int n = std::min(steered, m_maxParticles);
    for (int i = 0; i < n; ++i)
        m_particles[static_cast<std::size_t>(i)].velocity = Velocity(m_particles[static_cast<std::size_t>(i)].position);
    m_particleSystem->SetParticles(std::span<const Engine::Particle>(m_particles.data(), static_cast<std::size_t>(n)));
}
} // namespace Moltrask::Zarnith
