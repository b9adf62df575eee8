#include "Flow/GameController.h"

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
    const GameActivity previous = m_activity;
    if (Moltrask::Event<>* closed = EventOf(previous, false))
        closed->Raise();
    m_activity = activity;
    ActivityChanged.Raise(previous, activity);
    if (Moltrask::Event<>* opened = EventOf(activity, true))
        opened->Raise();
}

void GameController::PlayLevel(const Level& level)
{
    m_practice.reset();
    m_currentLevel = &level;
    SetActivity(GameActivity::LevelMode);
}

void GameController::PracticeLevel(const Level& level, const PracticeRequest& request)
{
    m_practice = request;
    m_currentLevel = &level;
    if (m_activity != GameActivity::LevelMode)
    {
        SetActivity(GameActivity::LevelMode);
        return;
    }
    // A level straight after another: the play field is built again around it.
    LevelClosed.Raise();
    ActivityChanged.Raise(GameActivity::LevelMode, GameActivity::LevelMode);
    LevelOpened.Raise();
}

void GameController::PlaySurvival()
{
    m_practice.reset();
    m_currentLevel = nullptr;
    SetActivity(GameActivity::SurvivalMode);
}

void GameController::ExitGameplay()
{
    if (m_activity == GameActivity::LevelMode)
        LevelSelection();
    else
        MainMenu();
}
} // namespace Zarnith
