/*
 * Keeps one curve per property, with a bit mask of the properties in use and the clip's length,
 * both brought up to date by SetCurve.
 */
#include "Platform/Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace Engine
{
AnimationClip& AnimationClip::SetCurve(AnimatedProperty property, AnimationCurve curve)
{
    const auto index = static_cast<std::size_t>(property);
    m_curves[index] = std::move(curve);
    // Setting an empty curve takes the property out of the clip.
    if (m_curves[index].Empty())
        m_animated &= ~(1u << index);
    else
        m_animated |= 1u << index;
    // Recomputed from zero because replacing the longest curve may shorten the clip.
    m_length = 0.0f;
    for (const AnimationCurve& c : m_curves)
        m_length = std::max(m_length, c.Duration());
    return *this;
}

bool AnimationClip::AnimatesColor() const
{
    return HasCurve(AnimatedProperty::ColorR) || HasCurve(AnimatedProperty::ColorG) ||
           HasCurve(AnimatedProperty::ColorB) || HasCurve(AnimatedProperty::ColorA);
}
} // namespace Engine
