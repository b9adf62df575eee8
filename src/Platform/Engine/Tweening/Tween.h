#pragma once
#include <cstdint>

#include "Platform/Engine/Tweening/TweenCore.h"

namespace Engine
{
// A handle to a running tween or sequence. Tweens play at once and end by themselves when they
// complete; a handle to an ended tween is inert (its calls do nothing and IsActive is false),
// because pooled tweens carry generation counters. Setters chain:
//   Tweens::MoveLocal(t, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Handles must not outlive the application.
class Tween
{
public:
    Tween() = default;

    bool IsActive() const { return m_core && m_core->m_alive && m_core->m_generation == m_generation; }
    bool IsPlaying() const { return IsActive() && m_core->m_playing; }
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay.
    float Elapsed() const;
    float TimeScale() const { return IsActive() ? m_core->m_timeScale : 1.0f; }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Loops: -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advances with unscaled time, independent of the global time scale.
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetTimeScale(float scale);
    // Ties the tween to an owner: it is killed, without completing, once the owner ends. Kill by
    // target finds it under the key.
    Tween& SetTarget(const void* key, LifetimeToken owner = {});
    // One slot each: setting a callback replaces the previous one. OnStart runs when it starts
    // after its delay; OnKill whenever it ends, after OnComplete when it completed. None of them
    // runs once the tween's target object is destroyed.
    Tween& OnComplete(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnStart(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    void Pause();
    void Play();
    // Ends the tween; with complete, it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool operator==(const Tween& other) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    friend class Tweens;
    explicit Tween(TweenCore& core) : m_core(&core), m_generation(core.m_generation) {}
    TweenCore* Core() const { return IsActive() ? m_core : nullptr; }

private:
    TweenCore* m_core = nullptr;
    std::uint32_t m_generation = 0;
};
} // namespace Engine
