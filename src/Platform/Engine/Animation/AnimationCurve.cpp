/*
 * Keeps key frames sorted by time and interpolates between the two that surround a given time.
 * AddKey maintains the order that the binary search in Evaluate depends on, and Smooth curves take
 * their slopes from Tangent.
 */
#include "Platform/Engine/Animation/AnimationCurve.h"

#include <algorithm>

namespace Engine
{
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, Interpolation interpolation)
    : m_interpolation(interpolation)
{
    for (const Keyframe& key : keys)
        AddKey(key);
}

void AnimationCurve::AddKey(Keyframe key)
{
    // A key at an already used time goes after the existing ones, so equal times keep the order in
    // which they were added.
    const auto position = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                                           [](float time, const Keyframe& k) { return time < k.time; });
    m_keys.insert(position, key);
}

// The slope between the neighbours of a key; at either end the key itself stands in for the
// missing neighbour. For keys (0, 0), (1, 2) and (3, 3) the middle slope is 3 / 3 = 1. Needs at
// least one key, or last would wrap round.
float AnimationCurve::Tangent(std::size_t index) const
{
    const std::size_t last = m_keys.size() - 1;
    const Keyframe& before = m_keys[index == 0 ? 0 : index - 1];
    const Keyframe& after = m_keys[index == last ? last : index + 1];
    const float span = after.time - before.time;
    return span > 0.0f ? (after.value - before.value) / span : 0.0f;
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.0f;
    if (time <= m_keys.front().time)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // For a time strictly between the first and last keys, next is neither the first key nor the
    // end, so i and i + 1 are both valid.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - m_keys.begin()) - 1;
    const Keyframe& a = m_keys[i];
    const Keyframe& b = m_keys[i + 1];
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    switch (m_interpolation)
    {
    case Interpolation::Constant:
        return a.value;
    case Interpolation::Linear:
        return a.value + (b.value - a.value) * t;
    case Interpolation::Smooth:
    {
        // Cubic Hermite.
        const float t2 = t * t;
        const float t3 = t2 * t;
        // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. For keys
        // (0, 0) and (2, 4) at time 1, both tangents become 4 and the sum is 0.5 + 2 - 0.5 = 2, on
        // the straight line.
        const float m0 = Tangent(i) * span;
        const float m1 = Tangent(i + 1) * span;
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value +
               (t3 - t2) * m1;
    }
    }
    return a.value;
}
} // namespace Engine
