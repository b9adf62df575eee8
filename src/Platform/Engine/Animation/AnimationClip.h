#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "Platform/Engine/Animation/AnimationCurve.h"

namespace Engine
{
enum class AnimatedProperty : int
{
    LocalPositionX,
    LocalPositionY,
    LocalRotationZ,
    LocalScaleX,
    LocalScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Count
};

// A named set of key-framed curves over the properties of one object. Its length is its longest
// curve's; a looping clip wraps round, another holds its last frame.
class AnimationClip
{
public:
    explicit AnimationClip(std::string name, bool loop = false) : m_name(std::move(name)), m_loop(loop) {}

    const std::string& Name() const { return m_name; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Length() const { return m_length; }

    AnimationClip& SetCurve(AnimatedProperty property, AnimationCurve curve);
    bool HasCurve(AnimatedProperty property) const { return (m_animated >> static_cast<int>(property)) & 1u; }
    bool AnimatesColor() const;
    const AnimationCurve& Curve(AnimatedProperty property) const { return m_curves[static_cast<std::size_t>(property)]; }

private:
    std::string m_name;
    bool m_loop;
    float m_length = 0.0f;
    std::uint32_t m_animated = 0;
    std::array<AnimationCurve, static_cast<std::size_t>(AnimatedProperty::Count)> m_curves;
};
} // namespace Engine
