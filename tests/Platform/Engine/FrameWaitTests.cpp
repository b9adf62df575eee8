#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Engine/FrameWait.h"

using Engine::FrameWait;

namespace
{
struct Waited
{
    double seconds = 0.0;
    int polls = 0;
};

// A wait from now whose poll reads a press at the given poll (counted from 1; 0: never).
Waited Wait(double budgetSeconds, int pressAtPoll)
{
    const FrameWait::Clock::time_point begin = FrameWait::Clock::now();
    Waited waited;
    FrameWait::Until(
        begin,
        std::chrono::duration_cast<FrameWait::Clock::duration>(std::chrono::duration<double>(budgetSeconds)),
        [&] { return ++waited.polls == pressAtPoll; });
    waited.seconds = std::chrono::duration<double>(FrameWait::Clock::now() - begin).count();
    return waited;
}
} // namespace

// Without a press the wait lasts to the deadline, reading input all along; a press ends it, but
// never before the fastest frame the simulation takes, even when read at the very start.
TEST(FrameWait, APressEndsTheWaitNoSoonerThanTheFastestFrame)
{
    const Waited idle = Wait(0.060, 0);
    EXPECT_GE(idle.seconds, 0.060);
    EXPECT_GE(idle.polls, 10) << "input is read about every millisecond";

    const Waited late = Wait(0.400, 8);
    EXPECT_EQ(late.polls, 8) << "the poll that read the press was the last";
    EXPECT_LT(late.seconds, 0.200);

    const Waited first = Wait(0.400, 1);
    EXPECT_GE(first.seconds, FrameWait::kFastestFrameSeconds);
    EXPECT_LT(first.seconds, 0.200);
}
