/*
 * Checks the goal texts that QuestWording builds: first single quests from a table of quantities
 * and comparisons, then a null quest, then two quests joined by AND or OR.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Progression/GameplayQuantityQuest.h"
#include "Progression/LogicQuest.h"
#include "Progression/QuantityQuest.h"
#include "Progression/QuestWording.h"

using namespace Zarnith;
using Q = QuestQuantity;
using C = QuestComparison;

// The goals the shipped levels set, and the words of the rarer forms.
TEST(QuestWording, EachQuestReadsAsAGoal)
{
    // The amounts 0 and 1 are the edge cases: 1 takes the singular, and at most 0 becomes a phrase
    // without a number, such as "never die".
    const struct
    {
        Q number;
        C comparison;
        int quantity;
        const char* goal;
    } cases[] = {
        {Q::BonusCollected, C::AtLeast, 6, "collect at least 6 bonuses"},
        {Q::BonusCollected, C::AtLeast, 1, "collect at least 1 bonus"},
        {Q::Score, C::AtLeast, 32, "score at least 32 points"},
        {Q::BonusKilled, C::AtMost, 1, "lose at most 1 bonus"},
        {Q::BonusKilled, C::AtMost, 0, "lose no bonus"},
        {Q::LongestChainCollected, C::AtLeast, 8, "collect at least 8 bonuses in a row"},
        {Q::EnemiesKilled, C::Equals, 3, "keep out exactly 3 enemies"},
        {Q::Rotations, C::AtMost, 0, "turn the eye no times"},
        {Q::Deaths, C::AtMost, 0, "never die"},
        {Q::DaysLoggedIn, C::AtLeast, 5, "play on at least 5 days"},
    };
    for (const auto& c : cases)
    {
        const GameplayQuantityQuest quest(c.number, c.comparison, c.quantity, GameplayType::Level);
        EXPECT_EQ(QuestWording::Goal(&quest), c.goal);
    }
    // A missing quest still has a goal to show.
    EXPECT_EQ(QuestWording::Goal(nullptr), "reach the end");

    // Quests about the save are worded like those about a run: "lose no bonus" comes out the same
    // from either class.
    const QuantityQuest score(Q::Score, C::AtLeast, 50);
    const QuantityQuest careful(Q::BonusKilled, C::AtMost, 0);
    // The logic quests keep pointers to the two quests above, which therefore have to outlive
    // them.
    const LogicQuest both(LogicQuestOperation::AND, {&score, &careful});
    EXPECT_EQ(QuestWording::Goal(&both), "score at least 50 points and lose no bonus");
    const LogicQuest either(LogicQuestOperation::OR, {&score, &careful});
    EXPECT_EQ(QuestWording::Goal(&either), "score at least 50 points or lose no bonus");
}
