#pragma once
#include <chrono>
#include <functional>

namespace Engine
{
// The wait between frames without vsync. Input is read about every millisecond until the frame's
// deadline, so each press is dated within a millisecond of its delivery; a press read ends the
// wait, so the frame that judges it and draws the turn starts at once instead of up to a frame
// later. Frames still come no closer than the fastest rate the simulation is proven at.
class FrameWait
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFastestFrameSeconds = 1.0 / 240.0;
    static constexpr auto kPollPeriod = std::chrono::milliseconds(1);

    // From the frame's begin until its deadline (begin + budget) or, once a press is read, until
    // the earliest next frame; poll reads the input and says whether it read a press.
    static void Until(Clock::time_point begin, Clock::duration budget, const std::function<bool()>& poll);
};
} // namespace Engine
