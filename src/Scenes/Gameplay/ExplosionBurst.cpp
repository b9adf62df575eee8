/*
 * Configure describes one short burst, Awake looks up the particle system on the same object, and
 * OnEnable restarts it each time the object is switched on.
 */
#include "Scenes/Gameplay/ExplosionBurst.h"

#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"

namespace Zarnith
{
void ExplosionBurst::Configure(Engine::ParticleSystem& particles)
{
    Engine::ParticleSettings& settings = particles.Settings();
    settings.duration = 0.5f;
    settings.looping = false;
    // Starting is left to OnEnable, which checks the reduced motion preference first.
    settings.playOnAwake = false;
    settings.rateOverTime = 0.0f;
    // With a rate of 0, these 18 particles at time 0 are the whole burst, within the 24 that
    // kMaxParticles allows.
    settings.bursts = {Engine::ParticleBurst{0.0f, 18}};
    settings.startLifetime = {0.25f, 0.5f};
    settings.startSpeed = {2.5f, 6.0f};
    settings.startSize = {0.18f, 0.36f};
    settings.startRotation = {0.0f, 360.0f};
    settings.angularVelocity = {-360.0f, 360.0f};
    settings.startColor = {Engine::Color::FromHex(0xFFB347), Engine::Color::FromHex(0xFFE08A)};
    settings.colorOverLifetime = true;
    settings.colorAtBirth = Engine::Color::White();
    settings.colorAtDeath = Engine::Color(1.0f, 0.45f, 0.3f, 0.15f);
    settings.shape = Engine::EmissionShape::Circle;
    settings.radius = 0.25f;
    settings.space = Engine::SimulationSpace::World;
}

void ExplosionBurst::Awake() { m_particles = GetGameObject().GetComponent<Engine::ParticleSystem>(); }

void ExplosionBurst::OnEnable()
{
    if (m_particles == nullptr)
        return;
    // Stopping comes before the preference check, so an earlier use does not play on under reduced
    // motion.
    m_particles->Stop(true, true);
    if (!Preferences::ReducedMotion())
        m_particles->Play();
}
} // namespace Zarnith
