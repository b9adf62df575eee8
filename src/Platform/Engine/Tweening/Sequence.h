#pragma once
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
// A timeline of tweens and callbacks, itself a tween (delay, loops, kill, completion...). Its
// timeline runs linearly; the tweens in it keep their own eases. A tween put in a sequence stops
// playing on its own, takes its start values when the timeline reaches it, and ends with the
// sequence.
class Sequence : public Tween
{
public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

private:
    friend class TweenManager;
    explicit Sequence(TweenCore& core) : Tween(core) {}
};
} // namespace Engine
