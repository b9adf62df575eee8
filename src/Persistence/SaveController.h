#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Persistence/IStateManager.h"
#include "Persistence/State.h"

namespace Zarnith
{
class Level;

// The single owner of the saved progress. Every change is written at once; events tell the rest
// of the game what changed.
class SaveController
{
public:
    // Loads at once; an unreadable or missing save starts fresh and is written immediately.
    explicit SaveController(Moltrask::Persistence::IStateManager& stateManager);
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    // The current progress; read-only for everyone but this controller (and developer shortcuts).
    Zarnith::State& State() { return m_state; }
    const Zarnith::State& State() const { return m_state; }

    void Load();
    // False (and SaveFailed raised) when the file could not be written; the previous file is kept.
    bool Save();
    void Reset();
    static Zarnith::State CreateNewSave();

    void SelectSkin(Skinnable skinnable, int skinIndex);
    int GetSelectedSkinId(Skinnable skinnable) const;
    bool IsSkinUnlocked(Skinnable skinnable, int skinIndex) const;
    void UnlockSkin(Skinnable skinnable, int skinIndex);
    void UnlockSkins(Skinnable skinnable, int minSkinIndex, int maxSkinIndex);
    void LockSkin(Skinnable skinnable, int skinIndex);
    void LockSkins(Skinnable skinnable, int minSkinIndex, int maxSkinIndex);
    int GetUnlockedSkinsCount(Skinnable skinnable);
    const std::vector<int>& GetUnlockedSkins(Skinnable skinnable);

    bool IsLevelComplete(const Level* level, GameplayMode mode) const;
    void CompleteLevel(const Level* level, GameplayMode mode);
    int GetCompletedLevelCount() const { return m_state.LevelsCompletedCount(); }
    int GetCompletedLevelCount(GameplayMode mode) const { return m_state.GetLevelsCompletedCount(mode); }

    void RegisterGameplayStats(const GameplayStats& stats);

    std::int64_t LastLoginTimestamp() const { return m_state.LastLoginTimestamp(); }
    // Counts a login day when the timestamp (seconds since 1970) lies a day or more after the last one.
    void LogInAt(std::int64_t timestamp);

    Moltrask::Event<Skinnable, int> SelectedSkinChanged;
    Moltrask::Event<const GameplayStats&> BeforeRegisterStats;
    Moltrask::Event<const GameplayStats&> AfterRegisterStats;
    Moltrask::Event<> BestScoreChanged;
    Moltrask::Event<> LoggedIn;
    Moltrask::Event<const Level&, GameplayMode> LevelCompleted;
    Moltrask::Event<Skinnable, int> SkinUnlocked;
    // A write failed; the message names the file and the cause. Progress stays in memory.
    Moltrask::Event<const std::string&> SaveFailed;

    static constexpr std::int64_t kSecondsPerDay = 86400;

private:
    std::vector<int>& UnlockedList(Skinnable skinnable);
    const std::vector<int>* FindUnlockedList(Skinnable skinnable) const;
    std::vector<int>& CompletedList(GameplayMode mode);

    Moltrask::Persistence::IStateManager& m_stateManager;
    Zarnith::State m_state;
};
} // namespace Zarnith
