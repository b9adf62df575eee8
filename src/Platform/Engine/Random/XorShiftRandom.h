#pragma once
#include <cstdint>

namespace Engine
{
// Marsaglia's xorshift128: four 32-bit words of state, period 2^128 - 1. Integer arithmetic only,
// so a seed gives the same sequence on every platform.
class XorShiftRandom
{
public:
    // The state Marsaglia published with the generator.
    static constexpr std::uint32_t kDefaultX = 123456789u;
    static constexpr std::uint32_t kDefaultY = 362436069u;
    static constexpr std::uint32_t kDefaultZ = 521288629u;
    static constexpr std::uint32_t kDefaultW = 88675123u;

    XorShiftRandom();
    // Spreads the seed over the state with a multiplicative step; no seed gives the all-zero state.
    explicit XorShiftRandom(std::uint32_t seed);

    std::uint32_t NextUInt();
    // Uniform in [0, n), without modulo bias; n must be positive.
    int NextInt(int n);
    // Uniform in [0, 1), in steps of 2^-32.
    double NextDouble();
    // Uniform in [min, max); max must be greater than min.
    int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);

private:
    std::uint32_t NextBelow(std::uint32_t bound);

    std::uint32_t m_x;
    std::uint32_t m_y;
    std::uint32_t m_z;
    std::uint32_t m_w;
};
} // namespace Engine
