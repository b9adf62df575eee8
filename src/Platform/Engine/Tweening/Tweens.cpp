/*
 * Builds each tween by asking the current TweenManager for a pooled core of the wanted kind and
 * duration, writing target, end value and options into its fields, and handing the caller a Tween
 * made from it. Transform and colour tweens go through two helpers that also record the kill key
 * and a lifetime token. No value is computed or applied here; the calls only fill in the core.
 */
#include "Platform/Engine/Tweening/Tweens.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweening/TweenManager.h"

namespace Engine
{
namespace
{
TweenCore& OnTransform(TweenCore::Kind kind, Transform& transform, const Vector3& to, float duration)
{
    TweenCore& core = TweenManager::Current().Create(kind, duration);
    core.m_transform = &transform;
    core.m_targetKey = &transform;
    // The token comes from the game object, whereas OnColor takes the component's own.
    core.m_targetLifetime = transform.GetGameObject().GetLifetime().Token();
    core.m_to = to;
    return core;
}

TweenCore& OnColor(TweenCore::Kind kind, IColorTarget& target, float duration)
{
    TweenCore& core = TweenManager::Current().Create(kind, duration);
    core.m_colorTarget = &target;
    // The key is the address of the IColorTarget part. With multiple inheritance a pointer to the
    // component itself can differ from it, so Kill needs the IColorTarget pointer.
    core.m_targetKey = &target;
    // Colour targets are components in practice; anything else must outlive its tweens.
    if (const auto* component = dynamic_cast<const Component*>(&target))
        core.m_targetLifetime = component->GetLifetime().Token();
    return core;
}
} // namespace

// No key or lifetime token is set here, so whatever the getter and setter capture has to stay
// valid while the tween runs.
Tween Tweens::Float(FloatGetter getter, FloatSetter setter, float to, float duration)
{
    TweenCore& core = TweenManager::Current().Create(TweenCore::Kind::Float, duration);
    core.m_getter = std::move(getter);
    core.m_setter = std::move(setter);
    core.m_to.x = to;
    return Tween(core);
}

Tween Tweens::Value(float from, float to, float duration, FloatSetter setter)
{
    TweenCore& core = TweenManager::Current().Create(TweenCore::Kind::Float, duration);
    core.m_setter = std::move(setter);
    // There is no getter to read a start value from, so the flag marks m_from as already given.
    core.m_hasFrom = true;
    core.m_from.x = from;
    core.m_to.x = to;
    return Tween(core);
}

Tween Tweens::Move(Transform& transform, const Vector3& to, float duration)
{
    return Tween(OnTransform(TweenCore::Kind::Move, transform, to, duration));
}

Tween Tweens::MoveLocal(Transform& transform, const Vector3& to, float duration)
{
    return Tween(OnTransform(TweenCore::Kind::MoveLocal, transform, to, duration));
}

Tween Tweens::RotateZ(Transform& transform, float degrees, float duration)
{
    // The angle travels in the x component although the turn is about z: 90 degrees arrives as
    // m_to.x = 90.
    return Tween(OnTransform(TweenCore::Kind::RotateZ, transform, {degrees, 0.0f}, duration));
}

Tween Tweens::RotateZBy(Transform& transform, float degrees, float duration)
{
    return Tween(OnTransform(TweenCore::Kind::RotateZBy, transform, {degrees, 0.0f}, duration));
}

Tween Tweens::Scale(Transform& transform, const Vector3& to, float duration)
{
    return Tween(OnTransform(TweenCore::Kind::Scale, transform, to, duration));
}

Tween Tweens::Scale(Transform& transform, float to, float duration)
{
    return Scale(transform, Vector3{to, to, to}, duration);
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity)
{
    TweenCore& core = OnTransform(TweenCore::Kind::PunchScale, transform, punch, duration);
    // At least one swing is kept, so a vibrato of 0 or -3 becomes 1; an elasticity of 1.4 becomes
    // 1.
    core.m_vibrato = vibrato < 1 ? 1 : vibrato;
    core.m_elasticity = Mathf::Clamp01(elasticity);
    return Tween(core);
}

Tween Tweens::ColorTo(IColorTarget& target, const Color& to, float duration)
{
    TweenCore& core = OnColor(TweenCore::Kind::Color, target, duration);
    core.m_toColor = to;
    return Tween(core);
}

Tween Tweens::Fade(IColorTarget& target, float alpha, float duration)
{
    TweenCore& core = OnColor(TweenCore::Kind::Fade, target, duration);
    // Only the alpha is needed, so it goes into m_to.x and m_toColor stays unset here.
    core.m_to.x = alpha;
    return Tween(core);
}

Sequence Tweens::CreateSequence() { return TweenManager::Current().CreateSequence(); }

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale)
{
    // The duration is zero, so the whole wait lies in m_delay.
    TweenCore& core = TweenManager::Current().Create(TweenCore::Kind::Callback, 0.0f);
    core.m_callback = std::move(callback);
    core.m_delay = delay;
    core.m_unscaled = ignoreTimeScale;
    return Tween(core);
}

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
} // namespace Engine
