#include <gtest/gtest.h>

#include "Harnesses/LevelProver.h"

using namespace Zarnith;

TEST(LevelProver, TheBotBeatsAFairLevelAndSaysWhereAnUnfairOneEnds)
{
    LevelFile level;
    level.name = "Proof";
    level.secondsPerInterval = 0.3f;
    level.text = "A1 P B0 P\nC1 P D0 P\n";
    const LevelProver::Outcome fair = LevelProver::Prove(level);
    EXPECT_TRUE(fair.beaten) << fair.reason;
    // No quest: the run ends "failed" at its end, and that is beaten all the same.
    EXPECT_EQ(fair.report["result"], "LevelFailed");

    level.text = "P P ABCD1 P\nA0 B0 C0 D0\n";
    const LevelProver::Outcome unfair = LevelProver::Prove(level);
    EXPECT_FALSE(unfair.beaten);
    EXPECT_EQ(unfair.report["result"], "LevelLost");
    EXPECT_NE(unfair.reason.find("an enemy gets in at"), std::string::npos) << unfair.reason;
}
