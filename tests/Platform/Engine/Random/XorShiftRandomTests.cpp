#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "Platform/Engine/Random/XorShiftRandom.h"

using Engine::XorShiftRandom;

// The first output from Marsaglia's state (x, y, z, w) = (123456789, 362436069, 521288629, 88675123):
//   t  = x ^ (x << 11)                = 123456789 ^ 3731400704 = 3644024085
//   w' = w ^ (w >> 19) ^ t ^ (t >> 8) = 88675123 ^ 169 ^ 3644024085 ^ 14234469 = 3701687786
// The later ones repeat the step on the shifted state.
TEST(XorShiftRandom, DefaultAndSeededSequencesArePinned)
{
    XorShiftRandom byDefault;
    const std::array<std::uint32_t, 4> expected{3701687786u, 458299110u, 2500872618u, 3633119408u};
    for (std::uint32_t value : expected)
        EXPECT_EQ(byDefault.NextUInt(), value);

    // Seed 42 spreads to (42, 3107752595, 1225807616, 4076950273) with s' = s * 1812433253 + 1.
    XorShiftRandom seeded(42);
    const std::array<std::uint32_t, 4> expectedSeeded{4076870683u, 2922739962u, 1700172395u, 2620808347u};
    for (std::uint32_t value : expectedSeeded)
        EXPECT_EQ(seeded.NextUInt(), value);

    XorShiftRandom zero(0); // never stuck at zero
    EXPECT_NE(zero.NextUInt() | zero.NextUInt(), 0u);
}

TEST(XorShiftRandom, DerivedDrawsFollowTheRawSequence)
{
    XorShiftRandom random;
    EXPECT_EQ(random.NextInt(10), 6);                                // 3701687786 % 10
    EXPECT_DOUBLE_EQ(random.NextDouble(), 458299110.0 / 4294967296.0);
    EXPECT_EQ(random.Range(5, 11), 5);                               // 5 + 2500872618 % 6
    EXPECT_FLOAT_EQ(random.Range(1.0f, 3.0f), static_cast<float>(1.0 + 2.0 * (3633119408.0 / 4294967295.0)));

    // With a span of 2^31 + 1, draws below 2^31 - 1 are biased and drawn again: 458299110 is skipped.
    XorShiftRandom rejecting;
    EXPECT_EQ(rejecting.Range(-1073741825, 1073741824), 480462312);   // 3701687786 - 2^31 - 1 + min
    EXPECT_EQ(rejecting.Range(-1073741825, 1073741824), -720352856);  // from 2500872618
}

TEST(XorShiftRandom, DrawsStayInTheirRangesAndBadBoundsAreRefused)
{
    XorShiftRandom random(7);
    std::array<int, 4> counts{};
    for (int i = 0; i < 40000; ++i)
    {
        const int corner = random.NextInt(4);
        ASSERT_GE(corner, 0);
        ASSERT_LT(corner, 4);
        ++counts[corner];
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        const float f = random.Range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 400);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
    EXPECT_THROW(random.NextInt(0), std::invalid_argument);
    EXPECT_THROW(random.Range(3, 3), std::invalid_argument);
}
