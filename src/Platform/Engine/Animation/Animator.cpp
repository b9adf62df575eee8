/*
 * Advances the current clip's time each frame and writes the sampled values to the transform and
 * the colour target. Play picks a clip by name and samples it at once; Update then moves m_time on
 * and samples again until the clip ends or Stop clears the playing flag. m_current points into
 * m_clips, so anything that may move the vector's elements has to find the clip again.
 */
#include "Platform/Engine/Animation/Animator.h"

#include <cmath>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
void Animator::AddClip(AnimationClip clip)
{
    // Clips are found by name and pointed at while playing: replace in place, never reorder.
    const std::string currentName = m_current ? m_current->Name() : std::string();
    for (AnimationClip& existing : m_clips)
        if (existing.Name() == clip.Name())
        {
            // The element keeps its address, so if this clip is playing it goes on from the same
            // m_time with the new curves.
            existing = std::move(clip);
            return;
        }
    m_clips.push_back(std::move(clip));
    // push_back may have moved the clips and left m_current dangling, which is why the name was
    // copied beforehand.
    if (m_current)
        m_current = FindClip(currentName);
}

const AnimationClip* Animator::FindClip(std::string_view name) const
{
    for (const AnimationClip& clip : m_clips)
        if (clip.Name() == name)
            return &clip;
    return nullptr;
}

bool Animator::Play(std::string_view name, float normalizedTime)
{
    const AnimationClip* clip = FindClip(name);
    if (!clip)
    {
        Debug::LogWarning("Animator on {0}: no clip named {1}", GetGameObject().Name(), name);
        return false;
    }
    m_current = clip;
    // Starting at 0.5 in a clip of length 2 sets the time to 1.
    m_time = Mathf::Clamp01(normalizedTime) * clip->Length();
    m_playing = true;
    // Applies the starting pose now instead of leaving the old one until the next Update.
    Sample(m_time);
    return true;
}

// Keeps m_current and m_time, so the position can still be read after stopping.
void Animator::Stop() { m_playing = false; }

float Animator::NormalizedTime() const
{
    return m_current && m_current->Length() > 0.0f ? m_time / m_current->Length() : 0.0f;
}

void Animator::SetColorTarget(IColorTarget* target)
{
    m_colorTarget = target;
    m_colorTargetAlive = {};
    // Only a raw pointer to the target is kept, so a component's lifetime token is stored beside
    // it to tell later whether it still exists.
    if (const auto* component = dynamic_cast<const Component*>(target))
        m_colorTargetAlive = component->GetLifetime().Token();
}

IColorTarget* Animator::ColorTarget()
{
    // Searched for only while no target is set. One that has died is not replaced: the answer
    // stays null until SetColorTarget is called again.
    if (!m_colorTarget)
        SetColorTarget(GetGameObject().GetComponent<IColorTarget>());
    return m_colorTarget && m_colorTargetAlive.IsAlive() ? m_colorTarget : nullptr;
}

void Animator::OnEnable()
{
    if (!m_defaultClip.empty())
        Play(m_defaultClip);
}

void Animator::OnDisable() { Stop(); }

void Animator::Update()
{
    if (!IsPlaying())
        return;
    const float delta = m_updateMode == UpdateMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    m_time += delta * m_speed;
    const float length = m_current->Length();
    // A time of 2.1 in a looping clip of length 2 wraps to 0.1. A looping clip of length 0 cannot
    // wrap and ends in the other branch.
    if (m_current->Loop() && length > 0.0f)
        m_time = Mathf::Repeat(m_time, length);
    else if (m_speed >= 0.0f ? m_time >= length : m_time <= 0.0f)
    {
        // Forward play ends at length and backward play at 0, so a clip at negative speed must be
        // started above 0 to be seen moving. The Sample below still runs and applies the exact end
        // pose.
        m_time = Mathf::Clamp(m_time, 0.0f, length);
        m_playing = false; // holds the last frame
    }
    Sample(m_time);
}

void Animator::Sample(float time)
{
    const AnimationClip& clip = *m_current;
    // A property without a curve keeps its current value, so a clip that moves only x leaves y
    // alone.
    auto value = [&clip, time](AnimatedProperty property, float current) {
        return clip.HasCurve(property) ? clip.Curve(property).Evaluate(time) : current;
    };
    Transform& transform = GetTransform();
    const Vector3 position = transform.LocalPosition();
    const Vector3 scale = transform.LocalScale();
    if (clip.HasCurve(AnimatedProperty::LocalPositionX) || clip.HasCurve(AnimatedProperty::LocalPositionY))
        transform.SetLocalPosition({value(AnimatedProperty::LocalPositionX, position.x),
                                    value(AnimatedProperty::LocalPositionY, position.y), position.z});
    if (clip.HasCurve(AnimatedProperty::LocalRotationZ))
        transform.SetLocalEulerZ(value(AnimatedProperty::LocalRotationZ, 0.0f));
    if (clip.HasCurve(AnimatedProperty::LocalScaleX) || clip.HasCurve(AnimatedProperty::LocalScaleY))
        transform.SetLocalScale(
            {value(AnimatedProperty::LocalScaleX, scale.x), value(AnimatedProperty::LocalScaleY, scale.y), scale.z});
    // Tested first so that clips without colour curves never search for a target.
    if (clip.AnimatesColor())
        if (IColorTarget* target = ColorTarget())
        {
            const Color color = target->GetColor();
            target->SetColor({value(AnimatedProperty::ColorR, color.r), value(AnimatedProperty::ColorG, color.g),
                              value(AnimatedProperty::ColorB, color.b), value(AnimatedProperty::ColorA, color.a)});
        }
}
} // namespace Engine
