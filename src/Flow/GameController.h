#pragma once
#include "Common/Event.h"
#include "Common/IActivitySource.h"
#include <optional>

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
    void MainMenu() { SetActivity(GameActivity::MainMenu); }
    void Credits() { SetActivity(GameActivity::Credits); }
    void Leaderboards() { SetActivity(GameActivity::Leaderboards); }
    void SkinSelection() { SetActivity(GameActivity::SkinSelection); }
    void LevelSelection() { SetActivity(GameActivity::LevelSelection); }

    void OnGameplayStateCreated(GameplayState& state) override { GameplayStateCreated.Raise(state); }
    void OnGameplayStateDestroyed(GameplayState&) override { GameplayStateDestroyed.Raise(); }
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
    // The activity's Opened or Closed event; none for None.
    Moltrask::Event<>* EventOf(GameActivity activity, bool opened);

    GameActivity m_activity = GameActivity::None;
    const Level* m_currentLevel = nullptr;
    GameplayMode m_currentGameplayMode = GameplayMode::Normal;
    std::optional<PracticeRequest> m_practice;
};
} // namespace Zarnith
