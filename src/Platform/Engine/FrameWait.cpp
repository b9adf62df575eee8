/*
 * Sleeps out the rest of a frame in slices of at most kPollPeriod, polling between them, and lets
 * a press bring the end forward.
 */
#include "Platform/Engine/FrameWait.h"

#include <algorithm>
#include <thread>

namespace Engine
{
void FrameWait::Until(Clock::time_point begin, Clock::duration budget, const std::function<bool()>& poll)
{
    const Clock::time_point deadline = begin + budget;
    // About 4.17 ms after begin, or the deadline if the budget is shorter. With a 16 ms budget, a
    // press at 2 ms waits until 4.17 ms, while one at 9 ms returns at once.
    const Clock::time_point earliest =
        begin + std::min(budget, std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(kFastestFrameSeconds)));
    bool pressed = false;
    // When the deadline has already passed on entry, poll is not called at all.
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now())
    {
        // poll stands first so that input is still read after a press; the other order would skip
        // it.
        pressed = poll() || pressed;
        if (pressed && now >= earliest)
            return;
        std::this_thread::sleep_until(std::min(pressed ? earliest : deadline, now + kPollPeriod));
    }
}
} // namespace Engine
