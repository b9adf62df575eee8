/*
 * Checks which replays are refused for what they claim and how much time the others are granted.
 * LevelRun builds a two-second level whose claimed end time, in microseconds, the tests vary. The
 * first test pairs claims on either side of a limit with a part of the refusal text; the second
 * compares granted times with each other, so it depends on no absolute figure.
 */
#include <gtest/gtest.h>

#include "Replays/Replay.h"
#include "Server/ReplayBudget.h"

using namespace Zarnith;
using Server::ReplayBudget;

namespace
{
constexpr std::int64_t kSecond = 1000000;

// A level of four beats of half a second.
Replay LevelRun(std::int64_t endTime)
{
    Replay replay;
    replay.mode = GameplayType::Level;
    replay.level = Replay::PlayedLevel{1, "B0 D1 A0 B1", 0.5f, {}};
    replay.claim.endTime = endTime;
    return replay;
}
} // namespace

TEST(ReplayBudget, AReplayAsksNoMoreThanARunOfTheGameCan)
{
    Replay fast = LevelRun(30 * kSecond);
    fast.frameRate = 1000;
    // The hold-up: a level "in progress" for a whole day, paused all day long.
    Replay day = LevelRun(86400 * kSecond);
    day.claim.result = GameplayResult::InProgress;
    day.pauses = {{kSecond, 86399 * kSecond}};
    Replay longPause = LevelRun(40 * kSecond);
    longPause.pauses = {{kSecond, 5 * kSecond}, {10 * kSecond, 20 * kSecond}};
    // No level is set here, so the limit cannot come from a level's length: 59 minutes pass, 61 do
    // not.
    Replay survival;
    survival.claim.endTime = 59 * 60 * kSecond;
    Replay endless = survival;
    endless.claim.endTime = 61 * 60 * kSecond;
    Replay unreadable = LevelRun(10 * kSecond);
    unreadable.level->text = "B0 ?? A0";
    const struct
    {
        Replay replay;
        const char* refusal; // empty: verified
    } cases[] = {
        {LevelRun(30 * kSecond), ""},
        {LevelRun(62 * kSecond), ""}, // four beats and the slack
        {LevelRun(63 * kSecond), "more than its level lasts"},
        {fast, "frame rate"},
        {day, "paused for longer than 15 minutes"},
        {longPause, ""}, // the paused time is no play
        {survival, ""},
        {endless, "more than its game verifies"},
        {unreadable, "level cannot be read"},
    };
    for (const auto& c : cases)
    {
        const std::optional<std::string> refusal = ReplayBudget::Refusal(c.replay);
        // An accepted replay has no refusal at all. For the others, a missing refusal becomes an
        // empty text, in which the expected words are not found, so the check fails.
        if (std::string(c.refusal).empty())
            EXPECT_FALSE(refusal) << *refusal;
        else
            EXPECT_NE(refusal.value_or("").find(c.refusal), std::string::npos) << refusal.value_or("(verified)");
    }
}

TEST(ReplayBudget, TheTimeGrowsWithTheFramesClaimed)
{
    Replay shortRun = LevelRun(20 * kSecond);
    Replay longRun = LevelRun(40 * kSecond);
    Replay finer = LevelRun(20 * kSecond);
    finer.frameRate = 120;
    // An end time of zero leaves the fixed share of the time. Taking it off both sides below
    // leaves what grows with the run, which must double from 20 to 40 seconds.
    const auto least = ReplayBudget::TimeFor(LevelRun(0));
    EXPECT_GT(least.count(), 0);
    EXPECT_EQ((ReplayBudget::TimeFor(longRun) - least).count(), 2 * (ReplayBudget::TimeFor(shortRun) - least).count());
    EXPECT_EQ(ReplayBudget::TimeFor(finer), ReplayBudget::TimeFor(longRun));
}
