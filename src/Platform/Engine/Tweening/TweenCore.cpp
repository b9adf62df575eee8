/*
 * Takes a tween through delay, start, playback and end. Advance turns frame time into a position,
 * Goto turns that into a loop and a progress, and Apply writes the eased value to the target. For
 * a sequence, Goto instead sweeps the timeline from the last shown time to the new one, and
 * RenderChild positions the children along it. Callbacks may end a sequence in mid-sweep, so
 * m_alive is checked before each child.
 */
#include "Platform/Engine/Tweening/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Transform.h"

namespace Engine
{
namespace
{
// Runs a callback from a copy: it may replace its own slot or end the tween while it runs.
void Invoke(const TweenCallback& callback)
{
    if (callback)
    {
        const TweenCallback copy = callback;
        copy();
    }
}

// Picks the shorter way round: from 10 to 350 the raw difference of 340 becomes 520, wraps to 160
// and yields -20.
float ShortestDelta(float from, float to)
{
    return Mathf::Repeat(to - from + 180.0f, 360.0f) - 180.0f;
}
} // namespace

// Clears what an earlier use of the slot left behind. m_generation is deliberately untouched,
// since resetting it could make old handles match again.
void TweenCore::Reset()
{
    m_alive = true;
    m_parent = m_firstChild = m_lastChild = m_nextSibling = m_previousSibling = nullptr;
    m_kind = Kind::Float;
    m_transform = nullptr;
    m_colorTarget = nullptr;
    m_targetKey = nullptr;
    m_targetLifetime = {};
    m_getter.Reset();
    m_setter.Reset();
    m_hasFrom = false;
    m_from = m_to = {};
    m_fromColor = m_toColor = {};
    m_angleDelta = 0.0f;
    m_vibrato = 10;
    m_elasticity = 1.0f;
    m_ease = Ease::OutQuad;
    m_duration = m_delay = m_delayElapsed = m_position = 0.0f;
    m_timeScale = 1.0f;
    m_loops = 1;
    m_loopType = LoopType::Restart;
    m_unscaled = false;
    m_playing = true;
    m_started = false;
    m_insertTime = 0.0f;
    m_previousLocal = -1.0f;
    m_previousLoop = 0;
    m_callback.Reset();
    m_onComplete.Reset();
    m_onUpdate.Reset();
    m_onStart.Reset();
    m_onKill.Reset();
}

float TweenCore::LoopedDuration() const { return m_duration * static_cast<float>(std::max(m_loops, 1)); }

void TweenCore::RecomputeSequenceDuration(float end) { m_duration = std::max(m_duration, end); }

void TweenCore::Insert(float at, TweenCore& child)
{
    child.m_parent = this;
    child.m_insertTime = at;
    child.m_previousSibling = m_lastChild;
    if (m_lastChild)
        m_lastChild->m_nextSibling = &child;
    else
        m_firstChild = &child;
    m_lastChild = &child;
    // The child's delay and loops are read here, so set them before inserting. At 1 s, with a 0.5
    // s delay and two loops of 1 s, the sequence lasts at least 3.5 s.
    RecomputeSequenceDuration(at + child.m_delay + child.LoopedDuration());
}

void TweenCore::Advance(float scaledDelta, float unscaledDelta)
{
    if (!m_alive || !m_playing)
        return;
    if (!TargetAlive())
    {
        Kill();
        return;
    }
    float step = (m_unscaled ? unscaledDelta : scaledDelta) * m_timeScale;
    if (m_delayElapsed < m_delay)
    {
        m_delayElapsed += step;
        if (m_delayElapsed < m_delay)
            return;
        // Time beyond the delay goes into playback: with 0.48 of 0.5 s elapsed, a 0.05 s step
        // leaves 0.03 s to play.
        step = m_delayElapsed - m_delay;
        m_delayElapsed = m_delay;
    }
    if (!m_started)
        Start();
    m_position += step;
    if (m_loops >= 0 && m_position >= LoopedDuration())
    {
        Finish(true);
        return;
    }
    Goto(m_position, false);
    Invoke(m_onUpdate);
}

void TweenCore::Finish(bool runCompletion)
{
    if (!m_alive)
        return;
    const bool targetAlive = TargetAlive();
    if (targetAlive)
    {
        // Completing a tween still in its delay must capture its start values before the end state
        // can be shown.
        if (!m_started)
            Start();
        m_position = LoopedDuration();
        // Has to precede MarkEnded, because RenderChildren stops as soon as m_alive is false.
        Goto(m_position, true);
    }
    // Ended before its callbacks run, so a callback that throws cannot make it finish again.
    MarkEnded();
    if (!targetAlive)
        return;
    if (runCompletion)
        RunCompletion();
    Invoke(m_onKill);
}

void TweenCore::Kill()
{
    if (!m_alive)
        return;
    MarkEnded();
    // A tween whose target is gone ends silently: its callbacks may belong to that target.
    if (TargetAlive())
        Invoke(m_onKill);
}

void TweenCore::MarkEnded()
{
    m_alive = false;
    // m_alive turns true again when the slot is reused; the new generation is what keeps old
    // handles inert then.
    ++m_generation;
}

void TweenCore::RunCompletion()
{
    Invoke(m_callback);
    Invoke(m_onComplete);
}

void TweenCore::Start()
{
    m_started = true;
    switch (m_kind)
    {
    case Kind::Float:
        // A start value supplied in advance takes precedence over the getter.
        if (!m_hasFrom && m_getter)
            m_from.x = m_getter();
        break;
    case Kind::Move:
        m_from = m_transform->Position();
        break;
    case Kind::MoveLocal:
        m_from = m_transform->LocalPosition();
        break;
    case Kind::RotateZ:
        m_from.x = m_transform->LocalEulerZ();
        m_angleDelta = ShortestDelta(m_from.x, m_to.x);
        break;
    case Kind::RotateZBy:
        m_from.x = m_transform->LocalEulerZ();
        // Here m_to.x is the turn itself, not a target angle, so 720 makes two full turns.
        m_angleDelta = m_to.x;
        break;
    case Kind::Scale:
    case Kind::PunchScale:
        m_from = m_transform->LocalScale();
        break;
    case Kind::Color:
        m_fromColor = m_colorTarget->GetColor();
        break;
    case Kind::Fade:
        m_fromColor = m_colorTarget->GetColor();
        m_toColor = m_fromColor.WithAlpha(m_to.x);
        break;
    case Kind::Callback:
        break;
    case Kind::Sequence:
        // Lies before time 0, so that a callback placed at 0 satisfies from < start on the first
        // sweep.
        m_previousLocal = -1.0f;
        m_previousLoop = 0;
        break;
    }
    Invoke(m_onStart);
}

void TweenCore::Goto(float position, bool atEnd)
{
    int loop = 0;
    float linear = 1.0f;
    if (m_duration > 0.0f)
    {
        // At the exact end, division would give one loop too many: 6 s of a 2 s tween with 3 loops
        // gives loop 3, while the last index is 2.
        if (atEnd)
            loop = std::max(m_loops, 1) - 1;
        else
            loop = static_cast<int>(std::floor(position / m_duration));
        const float local = atEnd ? m_duration : position - static_cast<float>(loop) * m_duration;
        linear = std::clamp(local / m_duration, 0.0f, 1.0f);
    }
    const bool reversed = m_loopType == LoopType::Yoyo && loop % 2 == 1;
    if (reversed)
        linear = 1.0f - linear;

    if (m_kind != Kind::Sequence)
    {
        Apply(Evaluate(m_ease, linear));
        return;
    }
    // Sequences run their timeline linearly; their children carry the eases.
    if (loop != m_previousLoop)
    {
        const bool wasReversed = m_loopType == LoopType::Yoyo && m_previousLoop % 2 == 1;
        const float turn = wasReversed ? 0.0f : m_duration;
        // Plays out the rest of the loop being left, so children and callbacks near its edge are
        // not skipped.
        RenderChildren(m_previousLocal, turn);
        if (m_loopType == LoopType::Restart)
        {
            // Sweeps back to 0 so started children show their start values again; callbacks do not
            // fire on a backward sweep.
            RenderChildren(m_duration, 0.0f);
            m_previousLocal = -1.0f;
        }
        else
            m_previousLocal = turn;
        m_previousLoop = loop;
    }
    const float local = linear * m_duration;
    RenderChildren(m_previousLocal, local);
    m_previousLocal = local;
}

void TweenCore::RenderChildren(float from, float to)
{
    if (to >= from)
    {
        for (TweenCore* child = m_firstChild; child && m_alive; child = child->m_nextSibling)
            RenderChild(*child, from, to);
    }
    else
    {
        // Backwards, children are visited in reverse order, so when several drive the same value
        // the one inserted first writes last.
        for (TweenCore* child = m_lastChild; child && m_alive; child = child->m_previousSibling)
            RenderChild(*child, from, to);
    }
}

void TweenCore::RenderChild(TweenCore& child, float from, float to)
{
    if (!child.m_alive || !child.TargetAlive())
        return;
    const float start = child.m_insertTime + child.m_delay;
    if (child.m_kind == Kind::Callback)
    {
        // The range excludes from and includes to, so a callback at 1.0 fires on the sweep 0.9 to
        // 1.0 and not again on 1.0 to 1.1.
        if (to >= from && from < start && start <= to)
            child.RunCompletion();
        return;
    }
    const float length = child.LoopedDuration();
    const float end = start + length;
    if (to >= from)
    {
        // A child that was passed without ever starting is still let through, so its end state
        // gets applied.
        if (to < start || (from >= end && child.m_started))
            return;
        if (!child.m_started)
            child.Start();
        const bool reachedEnd = to >= end;
        child.Goto(std::clamp(to - start, 0.0f, length), reachedEnd);
        Invoke(child.m_onUpdate);
        // Runs once per forward pass over the end. The child is not marked ended, because a later
        // loop may play it again.
        if (reachedEnd && from < end)
            child.RunCompletion();
    }
    else
    {
        // Skips children already rewound, not yet reached on the way back, or never started and so
        // without captured start values.
        if (from <= start || to >= end || !child.m_started)
            return;
        child.Goto(std::clamp(to - start, 0.0f, length), false);
        Invoke(child.m_onUpdate);
    }
}

void TweenCore::Apply(float progress)
{
    switch (m_kind)
    {
    case Kind::Float:
        // Unclamped, so eases that pass 1, such as OutBack, can overshoot the target value.
        if (m_setter)
            m_setter(Mathf::LerpUnclamped(m_from.x, m_to.x, progress));
        break;
    case Kind::Move:
        m_transform->SetPosition(Vector3::Lerp(m_from, m_to, progress));
        break;
    case Kind::MoveLocal:
        m_transform->SetLocalPosition(Vector3::Lerp(m_from, m_to, progress));
        break;
    case Kind::RotateZ:
    case Kind::RotateZBy:
        m_transform->SetLocalEulerZ(m_from.x + m_angleDelta * progress);
        break;
    case Kind::Scale:
        m_transform->SetLocalScale(Vector3::Lerp(m_from, m_to, progress));
        break;
    case Kind::PunchScale:
    {
        // A decaying oscillation around the start scale that settles exactly on it.
        const float wave = std::sin(progress * Mathf::kPi * static_cast<float>(m_vibrato));
        // Elasticity scales only the negative half-waves. With a vibrato of 10, progress 0.05
        // gives 0.95 of the punch, and 0.15 gives -0.85 times the elasticity.
        const float amount = wave * (1.0f - progress) * (wave < 0.0f ? m_elasticity : 1.0f);
        m_transform->SetLocalScale(progress >= 1.0f ? m_from : m_from + m_to * amount);
        break;
    }
    case Kind::Color:
    case Kind::Fade:
        m_colorTarget->SetColor(Color::Lerp(m_fromColor, m_toColor, progress));
        break;
    case Kind::Callback:
    case Kind::Sequence:
        break;
    }
}
} // namespace Engine
