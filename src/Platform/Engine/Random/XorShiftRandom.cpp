/*
 * Produces repeatable random numbers from four state words. Every public draw goes through
 * NextUInt, so the order of calls decides what each caller receives.
 */
#include "Platform/Engine/Random/XorShiftRandom.h"

#include <stdexcept>
#include <string>

namespace Engine
{
namespace
{
constexpr std::uint32_t kSeedMultiplier = 1812433253u;
}

XorShiftRandom::XorShiftRandom() : m_x(kDefaultX), m_y(kDefaultY), m_z(kDefaultZ), m_w(kDefaultW) {}

// Each word is computed from the one before, so this relies on the members being declared in the
// order x, y, z, w. Seed 0 gives y = 1, which avoids the all-zero state that would only yield
// zeros.
XorShiftRandom::XorShiftRandom(std::uint32_t seed)
    : m_x(seed), m_y(m_x * kSeedMultiplier + 1u), m_z(m_y * kSeedMultiplier + 1u), m_w(m_z * kSeedMultiplier + 1u)
{
}

std::uint32_t XorShiftRandom::NextUInt()
{
    const std::uint32_t t = m_x ^ (m_x << 11);
    m_x = m_y;
    m_y = m_z;
    m_z = m_w;
    m_w = m_w ^ (m_w >> 19) ^ (t ^ (t >> 8));
    return m_w;
}

std::uint32_t XorShiftRandom::NextBelow(std::uint32_t bound)
{
    // Draws below 2^32 mod bound would make the low results likelier; they are drawn again.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;)
    {
        const std::uint32_t r = NextUInt();
        if (r >= threshold)
            return r % bound;
    }
}

int XorShiftRandom::NextInt(int n)
{
    if (n <= 0)
        throw std::invalid_argument("NextInt needs a positive bound, got " + std::to_string(n));
    return static_cast<int>(NextBelow(static_cast<std::uint32_t>(n)));
}

double XorShiftRandom::NextDouble() { return NextUInt() * (1.0 / 4294967296.0); }

int XorShiftRandom::Range(int min, int max)
{
    if (max <= min)
        throw std::invalid_argument("Range needs max > min, got [" + std::to_string(min) + ", " + std::to_string(max) + ")");
    // Widened to 64 bits because max - min can exceed an int. Range(5, 8) has span 3 and gives 5,
    // 6 or 7.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextBelow(span));
}

float XorShiftRandom::Range(float min, float max)
{
    // Dividing by 2^32 - 1 rather than 2^32 lets the largest draw reach max.
    const double unit = NextUInt() * (1.0 / 4294967295.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}
} // namespace Engine
