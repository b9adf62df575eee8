#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Persistence/BackgroundWriter.h"
#include "Persistence/IStateManager.h"
#include "Persistence/State.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
class Level;

// The single owner of the saved progress. Every change is saved at once: serialised here, then
// written, synced and renamed by a writer thread, so no frame waits for the disk. Events tell the
// rest of the game what changed. A failed write is tried again with the next save and at quit.
// A save that exists but cannot be read (a failing disk, a permission) is never written over:
// the game plays on a fresh state, and every save reads the files again first; once they read,
// what was played meanwhile is added to them.
class SaveController final : public IProgressRecord, public Engine::ITickable, public Engine::IDisposable
{
public:
    // Loads at once; a missing or damaged save starts fresh and is written immediately.
    explicit SaveController(Moltrask::Persistence::IStateManager& stateManager);
    ~SaveController() override;
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    // The current progress; read-only for everyone but this controller (and developer shortcuts).
    Zarnith::State& State() { return m_state; }
    const Zarnith::State& State() const { return m_state; }

    void Load();
    // Hands the progress to the writer. False (and SaveFailed raised) when nothing may be written
    // because the stored progress cannot be read; a failed write raises SaveFailed later, on this
    // thread, when its outcome is collected (every frame, at the next save, in Flush).
    bool Save();
    // Waits for the writer, tries a failed last write once more, and raises the outcomes.
    void Flush();
    void Tick() override;
    void Dispose() override { Flush(); }
    // The reason of the failure streak under way, if saving fails.
    const std::optional<std::string>& CurrentFailure() const { return m_failure; }
    // Every failure so far, streaks ended or not.
    int FailureCount() const { return m_failureCount; }
    // The damaged save and backup kept aside when neither could be read at the start (progress
    // started anew); empty otherwise.
    const std::vector<std::string>& LostProgress() const { return m_lostProgress; }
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
    // The level's best score in the mode; none before it was played to its end.
    std::optional<int> LevelBest(const Level& level, GameplayMode mode) const override;
    // A finished run of the level: its score becomes the level's best when it beats it, and is
    // saved at once. True when it did.
    bool RecordLevelScore(const Level& level, GameplayMode mode, int score);
    int GetCompletedLevelCount() const { return m_state.LevelsCompletedCount(); }
    int GetCompletedLevelCount(GameplayMode mode) const { return m_state.GetLevelsCompletedCount(mode); }

    void RegisterGameplayStats(const GameplayStats& stats) override;
    std::int64_t BestScore() const override;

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
    // A save failed; the message names the file and the cause. Progress stays in memory. Raised
    // for every failure; SavingRecovered ends the streak with the next save that is written.
    Moltrask::Event<const std::string&> SaveFailed;
    Moltrask::Event<> SavingRecovered;

    static constexpr std::int64_t kSecondsPerDay = 86400;

private:
    void Adopt(const Zarnith::State& loaded);
    void StoreSelection(Skinnable skinnable, int skinIndex);
    // Reads the stored progress after it could not be read; false while it still cannot.
    bool ReadStoredAgain();
    void CollectOutcomes();
    void Fail(const std::string& reason);

    std::vector<int>& UnlockedList(Skinnable skinnable);
    const std::vector<int>* FindUnlockedList(Skinnable skinnable) const;
    std::vector<int>& CompletedList(GameplayMode mode);

    Moltrask::Persistence::IStateManager& m_stateManager;
    std::vector<std::string> m_lostProgress;
    Zarnith::State m_state;
    std::string m_unreadable; // why the stored progress cannot be read; nothing is written meanwhile
    std::optional<std::string> m_failure;
    std::uint64_t m_lastTicket = 0;
    bool m_lastWriteFailed = false;
    int m_failureCount = 0;
    Moltrask::Persistence::BackgroundWriter m_writer; // last: its thread ends before the rest goes
};
} // namespace Zarnith
