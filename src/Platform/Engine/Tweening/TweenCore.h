#pragma once
#include <cstdint>

#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tweening/Ease.h"
#include "Platform/Engine/Tweening/InlineFunction.h"

namespace Engine
{
class Transform;
class TweenManager;

enum class LoopType : int
{
    Restart,
    Yoyo
};

using TweenCallback = InlineFunction<void()>;
using FloatGetter = InlineFunction<float()>;
using FloatSetter = InlineFunction<void(float)>;

// The pooled state of one tween or sequence. Game code holds Tween handles, never these.
class TweenCore
{
public:
    enum class Kind : int
    {
        Float,
        Move,
        MoveLocal,
        RotateZ,
        RotateZBy,
        Scale,
        PunchScale,
        Color,
        Fade,
        Callback,
        Sequence
    };

    // Advances a top-level tween by one frame.
    void Advance(float scaledDelta, float unscaledDelta);
    // Jumps to the end, optionally running the completion callback, and ends it.
    void Finish(bool runCompletion);
    void Kill();

    // Total length after the delay: duration times loops (one loop when they are infinite).
    float LoopedDuration() const;
    void RecomputeSequenceDuration(float end);
    void Insert(float at, TweenCore& child);

    // Identity and pooling.
    std::uint32_t m_generation = 1;
    bool m_alive = false;
    TweenManager* m_manager = nullptr;
    TweenCore* m_parent = nullptr;
    TweenCore* m_firstChild = nullptr;
    TweenCore* m_lastChild = nullptr;
    TweenCore* m_nextSibling = nullptr;
    TweenCore* m_previousSibling = nullptr;
    long m_createdFrame = 0;
    // The clocks when it was made: in that frame it advances only by what has passed since.
    double m_createdTime = 0.0;
    double m_createdUnscaled = 0.0;

    // What it drives.
    Kind m_kind = Kind::Float;
    Transform* m_transform = nullptr;
    IColorTarget* m_colorTarget = nullptr;
    const void* m_targetKey = nullptr;
    LifetimeToken m_targetLifetime;
    FloatGetter m_getter;
    FloatSetter m_setter;
    bool m_hasFrom = false;
    Vector3 m_from;
    Vector3 m_to;
    Color m_fromColor;
    Color m_toColor;
    float m_angleDelta = 0.0f;
    int m_vibrato = 10;
    float m_elasticity = 1.0f;

    // Timing.
    Ease m_ease = Ease::OutQuad;
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    float m_delayElapsed = 0.0f;
    float m_position = 0.0f;
    float m_timeScale = 1.0f;
    int m_loops = 1; // -1: forever
    LoopType m_loopType = LoopType::Restart;
    bool m_unscaled = false;
    bool m_playing = true;
    bool m_started = false;

    // Sequence bookkeeping.
    float m_insertTime = 0.0f;
    float m_previousLocal = -1.0f;
    int m_previousLoop = 0;

    TweenCallback m_callback; // delayed calls and sequence callbacks
    TweenCallback m_onComplete;
    TweenCallback m_onUpdate;
    TweenCallback m_onStart;
    TweenCallback m_onKill;

private:
    friend class TweenManager;
    void Reset();
    void Start();
    // Shows the state at a time after the delay, in [0, LoopedDuration()].
    void Goto(float position, bool atEnd);
    void Apply(float progress);
    void RenderChildren(float from, float to);
    void RenderChild(TweenCore& child, float from, float to);
    bool TargetAlive() const { return m_targetLifetime.IsAlive(); }
    void RunCompletion();
    void MarkEnded();
};
} // namespace Engine
