#pragma once
#include <cstddef>
#include <string>

#include "Platform/Engine/Math.h"

namespace Moltrask
{
// An angle in degrees, stored as given: 370 and 10 are different values.
class Angle
{
public:
    static const Angle NaN;

    constexpr Angle() = default;
    constexpr Angle(float value) : m_value(value) {} // NOLINT: converts from float like a number
    constexpr operator float() const { return m_value; } // NOLINT

    constexpr float Degrees() const { return m_value; }
    float Radian() const;
    void SetRadian(float radians);
    Angle Normalized() const;
    bool IsNaN() const;
    float ChordLenth() const;

    static Angle FromChordLenth(float chordLength);
    static Angle FromRadians(float radiansAngle);
    static Angle FromPosition(Engine::Vector2 position);

    Engine::Vector2 ToPosition(float radius) const;
    static Engine::Vector2 ToPosition(Angle angle, float radius);

    // Brings the value into [min, max] by whole turns; NaN when no whole turn fits.
    Angle InRange(float min, float max) const;
    Angle MakeBiggerThan(float min) const;
    Angle MakeSmallerThan(float max) const;

    static float SmallestArc(Angle first, Angle second);
    static float GreatestArc(Angle first, Angle second);
    // In [-180, 180): positive when second lies counter-clockwise of first.
    static float SmallestSignedDifference(Angle first, Angle second);

    static bool Approximately(float a, float b);

    friend bool operator==(Angle a, Angle b) { return Approximately(a.m_value, b.m_value); }
    friend bool operator!=(Angle a, Angle b) { return !(a == b); }

    std::size_t GetHashCode() const;
    std::string ToString() const;

private:
    float m_value = 0.0f;
};
} // namespace Moltrask
