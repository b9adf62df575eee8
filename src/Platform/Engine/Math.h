/*
 * Small value types for positions, colours and ranges, and the scalar helpers they share with the
 * rest of the engine. Nearly everything is inline arithmetic on copies with no shared state, so
 * calls can come in any order. Interpolation here extrapolates when t lies outside [0, 1]; callers
 * that need a bounded result clamp t themselves, for example with Mathf::Clamp01.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace Engine
{
// The values a number of designer data may take, both ends included.
struct Range
{
    double minimum = 0.0;
    double maximum = 0.0;
    // False for NaN, since both comparisons fail, and for every value when minimum is above
    // maximum.
    bool Contains(double value) const { return value >= minimum && value <= maximum; }
};

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { x += other.x; y += other.y; return *this; }
    constexpr Vector2& operator-=(Vector2 other) { x -= other.x; y -= other.y; return *this; }
    // Exact comparison of the components, without tolerance; a vector holding NaN is not equal
    // even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing lengths, as long as the other side is squared
    // too.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        const float length = Magnitude();
        // A vector too short to have a usable direction gives zero instead of a division by almost
        // nothing, so callers can get a result whose length is 0, not 1.
        return length > 1e-12f ? *this / length : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Implicit on purpose, so a Vector2 can be passed or assigned where a Vector3 is expected; z
    // becomes 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {} // NOLINT: as an engine's vectors convert

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color&) const = default;
    // Multiplies alpha along with the colour channels, so tinting with a half transparent colour
    // also halves the opacity. White leaves the other colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB and an alpha in [0, 1].
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f)
    {
        // Each shift and mask picks one byte and scales it to [0, 1]: 0xFF8000 gives r = 1, g =
        // 128 / 255, about 0.502, and b = 0. Bits above the lowest 24 are ignored.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
};

namespace Mathf
{
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Expects lo <= hi. NaN fails both comparisons and is passed through.
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The equality test keeps a zero-length interval from dividing by zero. A falling interval works
// too: for a = 10, b = 0, v = 7.5 the result is -2.5 / -10 = 0.25.
inline constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Floored modulo: the result has the sign of the divisor, as angles want.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline bool Approximately(float a, float b)
{
    // The tolerance grows with the larger magnitude, about 0.001 at 1000. The second term, about
    // 9.5e-7, takes over for small values, where a purely relative tolerance would shrink to
    // nothing around zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-07f * 8.0f);
}
} // namespace Mathf
} // namespace Engine
