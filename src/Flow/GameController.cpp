/*
 * Moves the game between activities and tells listeners through events. The play methods first
 * record the level, practice terms or replay, then open the activity, so that listeners find them
 * set. SetActivity ignores a repeat, so OpenPlay raises the same events itself when one run
 * follows another.
 */
#include "Flow/GameController.h"

#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
Moltrask::Event<>* GameController::EventOf(GameActivity activity, bool opened)
{
    switch (activity)
    {
    case GameActivity::SurvivalMode: return opened ? &SurvivalOpened : &SurvivalClosed;
    case GameActivity::LevelMode: return opened ? &LevelOpened : &LevelClosed;
    case GameActivity::MainMenu: return opened ? &MainMenuOpened : &MainMenuClosed;
    case GameActivity::Credits: return opened ? &CreditsOpened : &CreditsClosed;
    case GameActivity::Leaderboards: return opened ? &LeaderboardsOpened : &LeaderboardsClosed;
    case GameActivity::SkinSelection: return opened ? &SkinSelectionOpened : &SkinSelectionClosed;
    case GameActivity::LevelSelection: return opened ? &LevelSelectionOpened : &LevelSelectionClosed;
    case GameActivity::None: break;
    }
    return nullptr;
}

void GameController::SetActivity(GameActivity activity)
{
    if (activity == m_activity)
        return;
    // A replay ends with its activity; OpenPlay's repeat path bypasses this, which is how
    // WatchAgain keeps the one it has just stored.
    m_rewatch.reset();
    const GameActivity previous = m_activity;
    // Raised while Activity() still gives the old value; the two later events see the new one.
    if (Moltrask::Event<>* closed = EventOf(previous, false))
        closed->Raise();
    m_activity = activity;
    ActivityChanged.Raise(previous, activity);
    if (Moltrask::Event<>* opened = EventOf(activity, true))
        opened->Raise();
}

bool GameController::IsRunInPlay() const
{
    return m_run != nullptr && (m_run->Phase() == GameplayPhase::Setup || m_run->Phase() == GameplayPhase::Play);
}

void GameController::PlayLevel(const Level& level)
{
    m_practice.reset();
    m_rewatch.reset();
    m_currentLevel = &level;
    OpenPlay(GameActivity::LevelMode);
}

void GameController::PracticeLevel(const Level& level, const PracticeRequest& request)
{
    m_practice = request;
    m_rewatch.reset();
    m_currentLevel = &level;
    OpenPlay(GameActivity::LevelMode);
}

void GameController::OpenPlay(GameActivity activity)
{
    if (m_activity != activity)
    {
        SetActivity(activity);
        return;
    }
    // A run straight after another: the play field is built again around it.
    EventOf(activity, false)->Raise();
    // Both arguments are equal here, so a listener must not take the event for a change of screen.
    ActivityChanged.Raise(activity, activity);
    EventOf(activity, true)->Raise();
}

void GameController::PlaySurvival()
{
    m_practice.reset();
    m_rewatch.reset();
    m_currentLevel = nullptr;
    SetActivity(GameActivity::SurvivalMode);
}

void GameController::WatchAgain(RunRewatch rewatch)
{
    // A run can be rebuilt only in the two play activities, for which EventOf gives an event to
    // raise.
    if (m_activity != GameActivity::LevelMode && m_activity != GameActivity::SurvivalMode)
        return;
    m_rewatch = std::move(rewatch);
    OpenPlay(m_activity);
}

bool GameController::PlayAgain()
{
    if (!m_rewatch)
        return false;
    // m_practice stays, so a practice run watched again is followed by practice on the same terms.
    m_rewatch.reset();
    OpenPlay(m_activity);
    return true;
}

void GameController::ExitGameplay()
{
    if (m_activity == GameActivity::LevelMode)
        LevelSelection();
    else
        MainMenu();
}
} // namespace Zarnith
