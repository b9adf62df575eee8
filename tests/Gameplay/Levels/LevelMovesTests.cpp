#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Levels/LevelMoves.h"
#include "Gameplay/Levels/LevelUtility.h"

using namespace Zarnith;

// A move that names one corner for two types cannot be played (an encounter holds one birth per
// corner); the same type named twice, or two types at other corners, can.
TEST(LevelMoves, FindsTheFirstMoveThatNamesACornerForTwoTypes)
{
    struct Case
    {
        const char* text;
        int move;
        MoveLocation corners;
    };
    for (const Case& c : {Case{"A1A0\n", 0, MoveLocation::A}, Case{"P B1 AB0BC1\n", 2, MoveLocation::B},
                          Case{"A1 P CD0D1 AB1B0\n", 2, MoveLocation::D}, Case{"AB0C1 AA1 D0 P\n", -1, MoveLocation::None},
                          Case{"ABCD1\n", -1, MoveLocation::None}, Case{"", -1, MoveLocation::None}})
    {
        SCOPED_TRACE(c.text);
        const LevelMoves level = LevelUtility::LevelFromString(c.text);
        EXPECT_EQ(level.FirstCornerNamedTwice(), c.move);
        if (c.move >= 0)
        {
            EXPECT_EQ(static_cast<const SpawnMove&>(*level.Moves()[static_cast<std::size_t>(c.move)]).CornersNamedTwice(), c.corners);
            EXPECT_EQ(level.CornerNamedTwice(), "move " + std::to_string(c.move + 1) + " sends two from corner " + ToString(c.corners));
        }
        else
            EXPECT_EQ(level.CornerNamedTwice(), "");
    }
}
