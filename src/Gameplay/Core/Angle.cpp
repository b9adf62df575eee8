/*
 * Converts angles between degrees, radians, chord lengths and points, and compares them around the
 * circle. The stored value is in degrees and may lie outside one turn. InRange shifts it by whole
 * turns, and the range helpers and arc functions are built on that shift.
 */
#include "Gameplay/Core/Angle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <fmt/format.h>

namespace Moltrask
{
namespace
{
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kSmallestFloat = 1.401298e-45f;
} // namespace

// Compares unequal even to itself, because the test in Approximately fails for NaN; use IsNaN to
// detect it.
const Angle Angle::NaN{std::numeric_limits<float>::quiet_NaN()};

float Angle::Radian() const { return m_value * kDegreesToRadians; }
void Angle::SetRadian(float radians) { m_value = radians * kRadiansToDegrees; }

Angle Angle::Normalized() const
{
    // Whole turns are dropped: 370 becomes 10 and -30 becomes 330.
    return Angle(Engine::Mathf::Clamp(Engine::Mathf::Repeat(m_value, 360.0f), 0.0f, 360.0f));
}

bool Angle::IsNaN() const { return std::isnan(m_value); }
// Measured on a circle of radius 1: 60 degrees gives 2 * sin(30 degrees) = 1.
float Angle::ChordLenth() const { return 2.0f * std::sin(Radian() / 2.0f); }

// The inverse for angles from 0 to 180; a length above 2 fits no chord of the unit circle, and
// asin then yields NaN.
Angle Angle::FromChordLenth(float chordLength) { return FromRadians(2.0f * std::asin(chordLength / 2.0f)); }
Angle Angle::FromRadians(float radiansAngle) { return Angle(radiansAngle * kRadiansToDegrees); }
// atan2 gives -180 to 180, so a point straight down comes out as -90, not 270.
Angle Angle::FromPosition(Engine::Vector2 position) { return FromRadians(std::atan2(position.y, position.x)); }

Engine::Vector2 Angle::ToPosition(float radius) const
{
    const float radians = Radian();
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}
Engine::Vector2 Angle::ToPosition(Angle angle, float radius) { return angle.ToPosition(radius); }

Angle Angle::InRange(float min, float max) const
{
    float x = m_value;
    while (x < min)
        x += 360.0f;
    // A value lifted from below min that jumps past max has no turn inside the range: 0 in [10,
    // 20] becomes 360, hence NaN.
    if (m_value < min && x > max)
        return NaN;
    while (x > max)
        x -= 360.0f;
    return Angle(x);
}

// The bound itself is allowed: with min 90, 90 stays 90 and 10 becomes 370.
Angle Angle::MakeBiggerThan(float min) const { return InRange(min, min + 360.0f); }
Angle Angle::MakeSmallerThan(float max) const { return InRange(max - 360.0f, max); }

float Angle::SmallestArc(Angle first, Angle second)
{
    const float a = first.Normalized().m_value;
    const float b = second.Normalized().m_value;
    // The distance going up from a to b: for 350 and 10, b becomes 370 and d is 20; the other way
    // round d is 340, and the minimum below again gives 20.
    const float d = Angle(b).InRange(a, a + 360.0f).m_value - a;
    return std::min(d, 360.0f - d);
}

float Angle::GreatestArc(Angle first, Angle second) { return 360.0f - SmallestArc(first, second); }

float Angle::SmallestSignedDifference(Angle first, Angle second)
{
    const float d = second.InRange(first.m_value, first.m_value + 360.0f).m_value - first.m_value;
    if (Approximately(d, 0.0f))
        return 0.0f;
    // From 10 to 350, d is 340 and the result -20; exactly 180 becomes -180.
    return d < 180.0f ? d : d - 360.0f;
}

bool Angle::Approximately(float a, float b)
{
    // The tolerance is a millionth of the larger magnitude, about 0.00036 at 360. The tiny floor
    // lets two zeros pass the strict comparison.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * kSmallestFloat);
}

std::size_t Angle::GetHashCode() const { return std::hash<float>{}(m_value); }
std::string Angle::ToString() const { return fmt::format("{}", m_value); }
} // namespace Moltrask
