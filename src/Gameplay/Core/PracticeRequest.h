#pragma once
#include <optional>

#include "Platform/Engine/Math.h"

namespace Zarnith
{
// What a player (or a tool that test-plays a level) asks of a practice run of a level: the part
// of it to play, in seconds of the level's own timeline (snapped to whole bars), the speed, and
// whether an enemy that gets in ends the run or only counts, and whether the part plays again
// and again until the player leaves.
struct PracticeRequest
{
    static constexpr Engine::Range kSpeedRange{0.5, 1.0};

    double from = 0.0;
    std::optional<double> to; // none: to the level's end
    double speed = 1.0;
    bool noFail = true;
    bool loop = false;
};
} // namespace Zarnith
