/*
 * Builds a timeline by linking tweens into the sequence's core as children. Appending is inserting
 * at the core's current duration, which an insertion can extend. On an ended sequence the calls
 * change nothing but still return it for chaining.
 */
#include "Platform/Engine/Tweening/Sequence.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tweening/TweenManager.h"

namespace Engine
{
Sequence& Sequence::Append(Tween tween)
{
    if (TweenCore* core = Core())
        return Insert(core->m_duration, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween)
{
    TweenCore* core = Core();
    TweenCore* child = tween.Core();
    if (!core || !child)
        return *this;
    // Linking a child twice would overwrite its sibling pointers and break the list it is already
    // in.
    if (child == core || child->m_parent || child->m_started)
    {
        Debug::LogWarning("Sequence: a tween can join one sequence, before it has started");
        return *this;
    }
    if (child->m_loops < 0)
        child->m_loops = 1; // a timeline needs an end
    core->Insert(at < 0.0f ? 0.0f : at, *child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (TweenCore* core = Core(); core && seconds > 0.0f)
        core->m_duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback)
{
    if (TweenCore* core = Core())
        return InsertCallback(core->m_duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback)
{
    if (TweenCore* core = Core())
    {
        // A callback is a child of zero length: placed at 2 s, it extends a 1.5 s sequence to 2 s.
        TweenCore& child = core->m_manager->Create(TweenCore::Kind::Callback, 0.0f);
        child.m_callback = std::move(callback);
        core->Insert(at < 0.0f ? 0.0f : at, child);
    }
    return *this;
}
} // namespace Engine
