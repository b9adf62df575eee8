/*
 * Numbers the stages of the game-over popup in the order they come.
 */
#pragma once
#include <cstdint>

namespace Zarnith
{
enum class GameOverPhase : std::int32_t
{
    Hidden = 0,
    ShowResult = 1,
    ShowRewards = 2,
    ShowAd = 3,
    ShowButtons = 4
};

const char* ToString(GameOverPhase phase);
} // namespace Zarnith
