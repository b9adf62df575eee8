/*
 * Simulates a pool of particles whose live entries fill the first m_count slots of the buffer.
 * Each Update passes the frame's time to Advance, which ages and moves the living first and then
 * emits new ones, cutting the step at cycle ends. EmitCycleSegment turns time into counts, Emit
 * guards the capacity and EmitOne fills a slot from the settings and the seeded generator. Three
 * flags steer this: m_playing and m_stopped decide whether to emit, while m_paused freezes Update
 * altogether. The control methods go through ForEach to reach systems further down the hierarchy.
 */
#include "Platform/Engine/Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
namespace
{
// Lower bound for the cycle length. With a duration of 0 the emission loop in Advance would take
// segments of 0 seconds and never use up its step.
constexpr float kShortestCycle = 1e-3f;

// Depth first, parents before their children. The recursion also passes through objects without a
// particle system, so systems below them are still found. System may be const, which is stripped
// for the component lookup.
template <class System, class Action>
void VisitChildren(const Transform& transform, Action& action)
{
    for (Transform* child : transform.Children())
    {
        if (System* system = child->GetGameObject().template GetComponent<std::remove_const_t<System>>())
            action(*system);
        VisitChildren<System>(*child, action);
    }
}
} // namespace

std::uint32_t ParticleSystem::Random::Next()
{
    // Xorshift: a state of 0 would stay 0 forever, which is why Seed replaces it. Changing the
    // shifts changes the sequence of every seed.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

// Keeps the upper 24 bits, as many as a float holds exactly. The largest result is 16777215 /
// 16777216, so rounding cannot produce 1.
float ParticleSystem::Random::Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float ParticleSystem::Random::Range(const FloatRange& range) { return Mathf::Lerp(range.min, range.max, Unit()); }

ParticleSystem::ParticleSystem(int maxParticles) { SetMaxParticles(maxParticles); }

void ParticleSystem::SetMaxParticles(int count)
{
    // May move the buffer, which invalidates spans obtained from Particles().
    m_buffer.resize(static_cast<std::size_t>(std::max(count, 0)));
    m_count = std::min(m_count, MaxParticles());
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed)
{
    m_seed = seed;
    m_random.Seed(seed);
}

template <class System, class Action>
void ParticleSystem::ForEach(System& system, bool withChildren, Action&& action)
{
    action(system);
    if (withChildren)
        VisitChildren<System>(system.GetTransform(), action);
}

void ParticleSystem::Awake()
{
    // Without children: a child system has its own Awake and its own playOnAwake.
    if (m_settings.playOnAwake)
        Play(false);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(*this, withChildren, [](ParticleSystem& system) {
        // Rewinds the cycle unless the system is already emitting, so a paused one resumes where
        // it was. Live particles and the random sequence are kept in both cases.
        if (!system.m_playing || system.m_stopped)
        {
            system.m_time = 0.0f;
            system.m_emissionCarry = 0.0f;
            system.m_cycleFresh = true;
        }
        system.m_playing = true;
        system.m_stopped = false;
        system.m_paused = false;
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEach(*this, withChildren, [](ParticleSystem& system) { system.m_paused = true; });
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    ForEach(*this, withChildren, [clear](ParticleSystem& system) {
        system.m_stopped = true;
        // Unpaused so that Update goes on ageing the particles that are left.
        system.m_paused = false;
        if (clear)
            system.m_count = 0;
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(*this, withChildren, [](ParticleSystem& system) { system.m_count = 0; });
}

void ParticleSystem::Restart()
{
    m_count = 0;
    // Back to the stored seed, so the same settings and the same steps emit the same particles
    // again.
    m_random.Seed(m_seed);
    m_time = 0.0f;
    m_emissionCarry = 0.0f;
    m_cycleFresh = true;
    m_playing = true;
    m_stopped = false;
}

void ParticleSystem::Simulate(float dt, bool withChildren, bool restart)
{
    ForEach(*this, withChildren, [dt, restart](ParticleSystem& system) {
        if (restart)
            system.Restart();
        system.Advance(dt);
        // Holds the simulated state, as Update skips a paused system until Play or Stop unpauses
        // it.
        system.m_paused = true;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    bool alive = false;
    ForEach(*this, withChildren, [&alive](const ParticleSystem& system) {
        alive = alive || system.IsEmitting() || system.m_count > 0;
    });
    return alive;
}

void ParticleSystem::Update()
{
    if (m_paused || (!IsEmitting() && m_count == 0))
        return;
    Advance(m_settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Advance(float dt)
{
    if (dt <= 0.0f)
        return;
    for (int i = 0; i < m_count;)
    {
        Particle& particle = m_buffer[static_cast<std::size_t>(i)];
        particle.remainingLifetime -= dt;
        if (particle.remainingLifetime <= 0.0f)
        {
            // The last live particle fills the gap and i stays put, so the moved one is aged in
            // this step too. Buffer order is therefore not birth order.
            particle = m_buffer[static_cast<std::size_t>(--m_count)];
            continue;
        }
        particle.position += particle.velocity * dt;
        particle.rotation += particle.angularVelocity * dt;
        UpdateParticle(particle);
        ++i;
    }
    // Emission comes after the ageing loop, so newborn particles end the step at age 0. With
    // duration 5, m_time 4.9 and dt 0.3, a looping system emits for 0.1 s, wraps, then emits for
    // 0.2 s; one that does not loop stops after the first part.
    float remaining = dt;
    while (remaining > 0.0f && IsEmitting())
    {
        const float cycle = std::max(m_settings.duration, kShortestCycle);
        const float segment = std::min(remaining, cycle - m_time);
        EmitCycleSegment(segment);
        remaining -= segment;
        if (m_time >= cycle - 1e-6f)
        {
            if (m_settings.looping)
            {
                m_time = 0.0f;
                m_cycleFresh = true;
            }
            else
                m_stopped = true;
        }
    }
}

void ParticleSystem::EmitCycleSegment(float seconds)
{
    // Bursts fire in the interval (from, to], so one on the border of two segments fires once. In
    // a fresh cycle, -1 lets a burst at time 0 through.
    const float from = m_cycleFresh ? -1.0f : m_time;
    const float to = m_time + seconds;
    for (const ParticleBurst& burst : m_settings.bursts)
        if (burst.time > from && burst.time <= to)
            Emit(burst.count);
    // The fraction is carried over: at 10 per second and steps of 0.016 s it grows by 0.16, and
    // the seventh step reaches 1.12, emits one and keeps 0.12.
    m_emissionCarry += m_settings.rateOverTime * seconds;
    const int count = static_cast<int>(std::floor(m_emissionCarry));
    m_emissionCarry -= static_cast<float>(count);
    Emit(count);
    m_time = to;
    m_cycleFresh = false;
}

void ParticleSystem::Emit(int count)
{
    // Particles beyond the capacity are dropped, not postponed.
    for (int i = 0; i < count && m_count < MaxParticles(); ++i)
        EmitOne();
}

void ParticleSystem::EmitOne()
{
    // The caller must have checked for room. The slot may still hold a dead particle, so each
    // field has to be written below. The order of the random draws is part of what makes a seed
    // repeatable.
    Particle& particle = m_buffer[static_cast<std::size_t>(m_count++)];
    Vector2 offset;
    Vector2 direction;
    switch (m_settings.shape)
    {
    case EmissionShape::Point:
    {
        const float angle = m_random.Unit() * 2.0f * Mathf::kPi;
        direction = {std::cos(angle), std::sin(angle)};
        break;
    }
    case EmissionShape::Circle:
    {
        const float angle = m_random.Unit() * 2.0f * Mathf::kPi;
        direction = {std::cos(angle), std::sin(angle)};
        // sqrt spreads a full disc evenly over its area.
        const float inner = 1.0f - Mathf::Clamp01(m_settings.radiusThickness) * (1.0f - std::sqrt(m_random.Unit()));
        // With radius 2 and a draw of 0.25, a thickness of 1 gives a distance of 1, 0.5 gives 1.5
        // and 0 gives the edge at 2.
        offset = direction * (m_settings.radius * inner);
        break;
    }
    case EmissionShape::Cone:
    {
        // Half the opening to either side: 25 degrees gives at most 12.5 left or right of local
        // up, (0, 1). The start point lies on a line along local x.
        const float spread = (m_random.Unit() - 0.5f) * m_settings.coneAngle * Mathf::kDeg2Rad;
        direction = {-std::sin(spread), std::cos(spread)};
        offset = {(m_random.Unit() * 2.0f - 1.0f) * m_settings.radius, 0.0f};
        break;
    }
    }
    const Vector2 velocity = direction * m_random.Range(m_settings.startSpeed);
    if (m_settings.space == SimulationSpace::World)
    {
        // Converted once, at birth, so later moves of the object leave the particle alone.
        const Affine2D toWorld = GetTransform().LocalToWorld();
        particle.position = toWorld.Apply(offset);
        particle.velocity = toWorld.ApplyVector(velocity);
    }
    else
    {
        particle.position = offset;
        particle.velocity = velocity;
    }
    particle.rotation = m_random.Range(m_settings.startRotation);
    particle.angularVelocity = m_random.Range(m_settings.angularVelocity);
    particle.startSize = m_random.Range(m_settings.startSize);
    // A single draw for all channels keeps the colour on the blend between the two bounds.
    particle.startColor = Color::Lerp(m_settings.startColor.min, m_settings.startColor.max, m_random.Unit());
    // Kept above zero, as NormalizedAge divides by it.
    particle.startLifetime = std::max(m_random.Range(m_settings.startLifetime), 1e-4f);
    particle.remainingLifetime = particle.startLifetime;
    particle.randomSeed = m_random.Next();
    UpdateParticle(particle);
}

void ParticleSystem::UpdateParticle(Particle& particle) const
{
    // Derived afresh from the start values, so nothing accumulates and changed settings show at
    // the next step.
    const float age = particle.NormalizedAge();
    particle.color = m_settings.colorOverLifetime
                         ? particle.startColor * Color::Lerp(m_settings.colorAtBirth, m_settings.colorAtDeath, age)
                         : particle.startColor;
    particle.size = m_settings.sizeOverLifetime.Empty() ? particle.startSize
                                                        : particle.startSize * m_settings.sizeOverLifetime.Evaluate(age);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const
{
    const int count = std::min(m_count, static_cast<int>(out.size()));
    std::copy_n(m_buffer.begin(), count, out.begin());
    return count;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    // Colour and size are taken as given until the next Advance. The write index never passes the
    // read index, so this system's own Particles() may be passed in.
    m_count = 0;
    for (const Particle& particle : particles)
        if (particle.remainingLifetime > 0.0f && m_count < MaxParticles())
            m_buffer[static_cast<std::size_t>(m_count++)] = particle;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const
{
    return m_settings.space == SimulationSpace::Local ? GetTransform().TransformPoint(particle.position)
                                                      : particle.position;
}
} // namespace Engine
