/*
 * Checks the arithmetic of the startup fades: how many steps a duration gives and which value each
 * step shows.
 */
#include <gtest/gtest.h>

#include "Flow/StartupScreen.h"

using Zarnith::StartupScreen;

TEST(StartupScreenTests, StepsAreHalfTheDurationAtFiftyPerSecondHalvesToEven)
{
    struct Case
    {
        float duration;
        int steps;
    };
    // Steps are duration times 25, rounded: 0.5 gives 12.5 and so 12, 1.5 gives 37.5 and so 38,
    // 0.0625 gives 1.5625 and so 2.
    for (const Case c : {Case{1.0f, 25}, Case{0.5f, 12}, Case{1.5f, 38}, Case{0.0625f, 2}, Case{0.03125f, 1},
                         Case{0.0f, 0}})
        EXPECT_EQ(StartupScreen::StepCount(c.duration), c.steps) << c.duration;
}

TEST(StartupScreenTests, FadesEndExactlyOnTheirEndValueWhateverTheirLength)
{
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(0, 25, true), 0.0f);
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(24, 25, true), 1.0f);
    // The index is divided by steps minus one, so 12 of 24 is exactly halfway.
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(12, 25, false), 0.5f);
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(24, 25, false), 0.0f);
    // One step (or none asked for) lands on the end at once instead of dividing by zero.
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(0, 1, true), 1.0f);
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(0, 1, false), 0.0f);
    EXPECT_FLOAT_EQ(StartupScreen::StepValue(0, 0, true), 1.0f);
}
