#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Particles/Particle.h"

namespace Engine
{
// Emits and moves particles on a scene object. The particle buffer has a fixed capacity
// (MaxParticles), so emitting and simulating never allocate. Emission runs in cycles of the
// settings' duration (repeating when looping): a rate over time plus bursts at times in the
// cycle. Randomness comes from its own seeded generator, so a run is repeatable. The renderer
// draws Particles() (in world space through WorldPosition) at SortingOrder().
class ParticleSystem : public Component
{
public:
    explicit ParticleSystem(int maxParticles = 1000);

    // Configuration.
    int MaxParticles() const { return static_cast<int>(m_buffer.size()); }
    // Changes the capacity (this allocates); live particles beyond it are lost.
    void SetMaxParticles(int count);
    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    void SetRandomSeed(std::uint32_t seed);

    // Control. Play restarts a stopped system and resumes a paused one.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; live particles play out unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits now, whatever the rate.
    void Emit(int count);
    // Advances by dt and leaves the system paused; restart first rewinds it to the beginning.
    void Simulate(float dt, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsEmitting() const { return m_playing && !m_stopped; }
    // Emitting or with live particles (or, with children, any of them).
    bool IsAlive(bool withChildren = true) const;
    float Time() const { return m_time; }

    // Live particles.
    int ParticleCount() const { return m_count; }
    std::span<const Particle> Particles() const { return {m_buffer.data(), static_cast<std::size_t>(m_count)}; }
    // Copies up to out.size() live particles; answers how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with these (up to MaxParticles); a particle whose remaining
    // lifetime is not positive dies.
    void SetParticles(std::span<const Particle> particles);
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void Awake() override;
    void Update() override;

private:
    class Random
    {
    public:
        explicit Random(std::uint32_t seed) { Seed(seed); }
        void Seed(std::uint32_t seed) { m_state = seed == 0 ? 0x9E3779B9u : seed; }
        std::uint32_t Next();
        float Unit(); // [0, 1)
        float Range(const FloatRange& range);

    private:
        std::uint32_t m_state = 0;
    };

    template <class System, class Action>
    static void ForEach(System& system, bool withChildren, Action&& action);
    void Restart();
    void Advance(float dt);
    void EmitCycleSegment(float seconds);
    void EmitOne();
    void UpdateParticle(Particle& particle) const;

    ParticleSettings m_settings;
    int m_sortingOrder = 0;
    std::vector<Particle> m_buffer;
    int m_count = 0;
    std::uint32_t m_seed = 0x2545F491u;
    Random m_random{m_seed};
    float m_time = 0.0f; // in the current cycle
    float m_emissionCarry = 0.0f;
    bool m_cycleFresh = true; // bursts at time 0 are still due
    bool m_playing = false;
    bool m_paused = false;
    bool m_stopped = true;
};
} // namespace Engine
