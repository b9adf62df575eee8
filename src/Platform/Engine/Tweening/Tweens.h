#pragma once
#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Tweening/Sequence.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
class Transform;

// Starts tweens on the current application. Tweens of a transform or a colour target are tied to
// their object: they stop, without completing, once it is destroyed, and Kill(target) finds them
// under the transform or the colour target. Start values are read when a tween starts (after its
// delay). Default ease: OutQuad.
class Tweens
{
public:
    static Tween Float(FloatGetter getter, FloatSetter setter, float to, float duration);
    static Tween Value(float from, float to, float duration, FloatSetter setter);
    static Tween Move(Transform& transform, const Vector3& to, float duration);
    static Tween MoveLocal(Transform& transform, const Vector3& to, float duration);
    // To an absolute local z rotation, the short way round.
    static Tween RotateZ(Transform& transform, float degrees, float duration);
    // By an amount about the local z axis, as many turns as it says.
    static Tween RotateZBy(Transform& transform, float degrees, float duration);
    static Tween Scale(Transform& transform, const Vector3& to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    // Shakes the scale by up to punch and settles back; vibrato swings, elasticity of the
    // backward swings in [0, 1].
    static Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween ColorTo(IColorTarget& target, const Color& to, float duration);
    static Tween Fade(IColorTarget& target, float alpha, float duration);
    static Sequence CreateSequence();
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);

    static int Kill(const void* target, bool complete = false);
};
} // namespace Engine
