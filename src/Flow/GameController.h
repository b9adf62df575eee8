#pragma once
#include <optional>

#include "Common/Event.h"
#include "Common/IActivitySource.h"
#include "Flow/RunRewatch.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/PracticeRequest.h"

namespace Zarnith
{
// The game-wide record of what the player is doing: the activity, the level being played and
// the mode levels are played in. Every screen change goes through Activity.
class GameController final : public IGameplayHost, public IActivitySource
{
public:
    GameActivity Activity() const override { return m_activity; }
    Moltrask::Event<GameActivity, GameActivity>& ActivityChanges() override { return ActivityChanged; }
    // Ignored when unchanged; otherwise the old activity's Closed event, ActivityChanged, the new
    // one's Opened event.
    void SetActivity(GameActivity activity);

    const Level* CurrentLevel() const override { return m_currentLevel; }
    void SetCurrentLevel(const Level* level) { m_currentLevel = level; }
    GameplayMode CurrentGameplayMode() const { return m_currentGameplayMode; }
    void SetCurrentGameplayMode(GameplayMode mode) { m_currentGameplayMode = mode; }

    void PlayLevel(const Level& level);
    // A practice run of the level on the terms asked (the level's popup; a level maker's test
    // from a bar): played as the level is, in the current mode, and never recorded.
    void PracticeLevel(const Level& level, const PracticeRequest& request);
    // The terms of the practice being played; none for a real run.
    const std::optional<PracticeRequest>& Practice() const { return m_practice; }
    void PlaySurvival();
    // Plays the run just ended again in a field built anew, from its replay, changing nothing;
    // the field's game-over dialog then comes back as the run left it.
    void WatchAgain(RunRewatch rewatch);
    // The run being watched again; none for a real run.
    const std::optional<RunRewatch>& Rewatching() const { return m_rewatch; }
    // After a run watched again, a real one in a field built anew.
    bool PlayAgain() override;
    void MainMenu() { SetActivity(GameActivity::MainMenu); }
    void Credits() { SetActivity(GameActivity::Credits); }
    void Leaderboards() { SetActivity(GameActivity::Leaderboards); }
    void SkinSelection() { SetActivity(GameActivity::SkinSelection); }
    void LevelSelection() { SetActivity(GameActivity::LevelSelection); }

    void OnGameplayStateCreated(GameplayState& state) override
    {
        m_run = &state;
        GameplayStateCreated.Raise(state);
    }
    void OnGameplayStateDestroyed(GameplayState& state) override
    {
        if (m_run == &state)
            m_run = nullptr;
        GameplayStateDestroyed.Raise();
    }
    // A run is being played (in Setup or Play): no dialog of the game's own may cover it.
    bool IsRunInPlay() const;
    // From a level back to the level selection, from survival to the main menu.
    void ExitGameplay() override;

    Moltrask::Event<GameplayState&> GameplayStateCreated;
    Moltrask::Event<> GameplayStateDestroyed;
    Moltrask::Event<GameActivity, GameActivity> ActivityChanged;
    Moltrask::Event<> SurvivalOpened, SurvivalClosed;
    Moltrask::Event<> LevelOpened, LevelClosed;
    Moltrask::Event<> MainMenuOpened, MainMenuClosed;
    Moltrask::Event<> CreditsOpened, CreditsClosed;
    Moltrask::Event<> LeaderboardsOpened, LeaderboardsClosed;
    Moltrask::Event<> SkinSelectionOpened, SkinSelectionClosed;
    Moltrask::Event<> LevelSelectionOpened, LevelSelectionClosed;

private:
    // Into a level or survival, or from one run straight into another (its play field built again).
    void OpenPlay(GameActivity activity);
    // The activity's Opened or Closed event; none for None.
    Moltrask::Event<>* EventOf(GameActivity activity, bool opened);

    GameActivity m_activity = GameActivity::None;
    const Level* m_currentLevel = nullptr;
    const GameplayState* m_run = nullptr;
    GameplayMode m_currentGameplayMode = GameplayMode::Normal;
    std::optional<PracticeRequest> m_practice;
    std::optional<RunRewatch> m_rewatch;
};
} // namespace Zarnith
