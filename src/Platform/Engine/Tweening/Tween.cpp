/*
 * Implements the handle's calls as reads and writes of the pooled core's fields. Core() gives null
 * once the tween has ended or its slot has a new generation, so setters then skip the write and
 * still return the handle for chaining.
 */
#include "Platform/Engine/Tweening/Tween.h"

#include <utility>

namespace Engine
{
float Tween::Duration(bool includeLoops) const
{
    const TweenCore* core = Core();
    if (!core)
        return 0.0f;
    // For 2 s and 3 loops this gives 6 with loops and 2 without; an infinite tween counts as one
    // loop.
    return includeLoops ? core->LoopedDuration() : core->m_duration;
}

float Tween::Elapsed() const { return IsActive() ? m_core->m_position : 0.0f; }

Tween& Tween::SetEase(Ease ease)
{
    if (TweenCore* core = Core())
        core->m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (TweenCore* core = Core())
        core->m_delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (TweenCore* core = Core())
    {
        // Any negative count is stored as -1. Zero is kept, but plays as one loop.
        core->m_loops = loops < 0 ? -1 : loops;
        core->m_loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate)
{
    if (TweenCore* core = Core())
        core->m_unscaled = independentUpdate;
    return *this;
}

Tween& Tween::SetTimeScale(float scale)
{
    // Clamped so that time cannot run backwards; 0 holds the tween where it is.
    if (TweenCore* core = Core())
        core->m_timeScale = scale < 0.0f ? 0.0f : scale;
    return *this;
}

Tween& Tween::SetTarget(const void* key, LifetimeToken owner)
{
    if (TweenCore* core = Core())
    {
        core->m_targetKey = key;
        core->m_targetLifetime = owner;
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback)
{
    if (TweenCore* core = Core())
        core->m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback)
{
    if (TweenCore* core = Core())
        core->m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback)
{
    if (TweenCore* core = Core())
        core->m_onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback)
{
    if (TweenCore* core = Core())
        core->m_onKill = std::move(callback);
    return *this;
}

void Tween::Pause()
{
    // Advance returns early on this flag, so the delay stops counting too. A child of a sequence
    // is positioned by its parent, which does not consult the flag.
    if (TweenCore* core = Core())
        core->m_playing = false;
}

void Tween::Play()
{
    if (TweenCore* core = Core())
        core->m_playing = true;
}

void Tween::Kill(bool complete)
{
    if (TweenCore* core = Core())
    {
        if (complete)
            core->Finish(true);
        else
            core->Kill();
    }
}
} // namespace Engine
