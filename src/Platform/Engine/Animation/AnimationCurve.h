#pragma once
#include <initializer_list>
#include <vector>

namespace Engine
{
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
};

// A value over time through key frames, kept sorted by time. Before the first key and after the
// last the curve holds their values. Smooth interpolation uses Catmull-Rom tangents, so a curve
// through collinear keys stays a straight line.
class AnimationCurve
{
public:
    enum class Interpolation : int
    {
        Constant, // steps: a key's value holds until the next key
        Linear,
        Smooth
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, Interpolation interpolation = Interpolation::Linear);

    static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue)
    {
        return AnimationCurve({{fromTime, fromValue}, {toTime, toValue}});
    }

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    float Duration() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
    Interpolation GetInterpolation() const { return m_interpolation; }
    void SetInterpolation(Interpolation interpolation) { m_interpolation = interpolation; }

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

private:
    float Tangent(std::size_t index) const;

    std::vector<Keyframe> m_keys;
    Interpolation m_interpolation = Interpolation::Linear;
};
} // namespace Engine
