#pragma once
#include <cstdint>

#include "Replays/Replay.h"

namespace Zarnith
{
// The run just ended, to be watched again in the field it was played in: its replay, and the best
// it had to beat (the save may hold its own score by now).
struct RunRewatch
{
    Replay replay;
    std::int64_t bestBefore = 0;
};
} // namespace Zarnith
