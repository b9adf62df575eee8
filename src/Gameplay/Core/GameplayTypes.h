#pragma once
#include <cstdint>

namespace Zarnith
{
enum class GameplayType : std::int32_t
{
    Survival = 0,
    Level = 1
};

enum class GameplayMode : std::int32_t
{
    Normal = 0,
    Spiral = 1
};

// Bit 0: right half (positive x); bit 1: bottom half (negative y).
enum class SpawnLocation : std::int32_t
{
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3
};

// What travels towards the eye; also the type digit of level files.
enum class EnemyType : std::int32_t
{
    Good = 0,
    Bad = 1
};

// One bit per phase so that components can name a set of phases.
enum class GameplayPhase : std::int32_t
{
    None = 0,
    Setup = 1,
    Play = 2,
    Pause = 4,
    MaybeContinue = 8,
    GameOver = 16
};

constexpr GameplayPhase operator|(GameplayPhase a, GameplayPhase b)
{
    return static_cast<GameplayPhase>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool Intersects(GameplayPhase set, GameplayPhase phase)
{
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(phase)) != 0;
}

enum class GameplayResult : std::int32_t
{
    InProgress = -1,
    SurvivalLost = 0,
    LevelLost = 1,
    LevelFailed = 2,
    LevelCompleted = 3
};

enum class RestartAction : std::int32_t
{
    Continue = 0,
    Cancel = 1
};

// Who paused a run: the player (the back key, the pause button) or the desktop (the window lost
// its focus, the pad went away), whose pause always counts back in.
enum class PauseCause : std::int32_t
{
    Player = 0,
    Interruption = 1
};

const char* ToString(GameplayPhase phase);
const char* ToString(GameplayResult result);
} // namespace Zarnith
