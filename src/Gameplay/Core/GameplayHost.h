#pragma once
#include <cstdint>
#include <optional>

#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
class GameplayState;
class GameplayStats;
class Level;

// What the play field needs from the game around it; the game-wide services implement these.

// The game controller's side of a gameplay scene.
class IGameplayHost
{
public:
    virtual ~IGameplayHost() = default;
    // The level being played, or none in survival.
    virtual const Level* CurrentLevel() const = 0;
    virtual void OnGameplayStateCreated(GameplayState& state) = 0;
    virtual void OnGameplayStateDestroyed(GameplayState& state) = 0;
    // Leaves the play field: to the level selection from a level, else to the main menu.
    virtual void ExitGameplay() = 0;
    // A restart that the host answers with a field built anew (after a run watched again);
    // false: the field restarts itself.
    virtual bool PlayAgain() { return false; }
};

// The statistics of one run, reset with every restart.
class IGameplayStats
{
public:
    virtual ~IGameplayStats() = default;
    virtual void Reset() = 0;
};

// The saved progress as a run sees it: the best score to beat, and where a finished run's
// statistics go (the save controller).
class IProgressRecord
{
public:
    virtual ~IProgressRecord() = default;
    virtual std::int64_t BestScore() const = 0;
    // The level's best score in the mode; none before it was played to its end.
    virtual std::optional<int> LevelBest(const Level& level, GameplayMode mode) const = 0;
    virtual void RegisterGameplayStats(const GameplayStats& stats) = 0;
};

// Decides the result of a finished run and awards what it earned (the quest resolver).
class IGameplayAwarder
{
public:
    virtual ~IGameplayAwarder() = default;
    virtual GameplayResult AwardGameplay(GameplayState& state) = 0;
};

// The timer of compulsory advertising, reset when the player continues.
class IAdTimer
{
public:
    virtual ~IAdTimer() = default;
    virtual void ResetTimer() = 0;
};

// Switches between music with effects and effects only (the audio type preference).
class IAudioTypeToggle
{
public:
    virtual ~IAudioTypeToggle() = default;
    virtual void ToggleMusicWithSfx() = 0;
};
} // namespace Zarnith
