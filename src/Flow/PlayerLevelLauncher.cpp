/*
 * Runs a player's level through the game's own level flow, and brings a screen back after a
 * test-play. Play and TestPlay both go through Prepare, which stores the text and fills in the
 * level handed to the game controller. After a test-play, LevelClosed makes OnLevelClosed wait for
 * the next SceneLoaded, and OnSceneLoaded then opens the return screen. The tested level stays
 * here until TakeTestedLevel is called.
 */
#include "Flow/PlayerLevelLauncher.h"

#include "Flow/GameController.h"
#include "Flow/OverlayScreen.h"
#include "Gameplay/Core/PracticeRequest.h"
#include "Persistence/IGameStateManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"

namespace Zarnith
{
PlayerLevelLauncher::PlayerLevelLauncher(GameController& gameController, Moltrask::Persistence::IGameStateManager& files,
                                         std::string textName)
    : m_gameController(gameController), m_files(files), m_textName(std::move(textName))
{
    m_gameController.LevelClosed.Add(this, &PlayerLevelLauncher::OnLevelClosed);
}

PlayerLevelLauncher::~PlayerLevelLauncher()
{
    m_gameController.LevelClosed.RemoveAll(this);
    // The scene manager holds a handler of this object only between the close of a test-play and
    // the next scene load.
    if (m_reopening)
        Engine::Application::Current().GetSceneManager().SceneLoaded.RemoveAll(this);
}

void PlayerLevelLauncher::Prepare(const LevelFile& level, GameplayMode mode)
{
    m_files.SavePersistentText(m_textName, level.text);
    // Starts from a fresh level, so nothing set for the one played before carries over.
    m_level = Level();
    m_level.SetId(0);
    m_level.SetDescription(level.name);
    m_level.SetSecondsPerInterval(level.secondsPerInterval);
    m_gameController.SetCurrentGameplayMode(mode);
}

void PlayerLevelLauncher::Play(const LevelFile& level, GameplayMode mode)
{
    Prepare(level, mode);
    m_gameController.PlayLevel(m_level);
}

void PlayerLevelLauncher::TestPlay(const LevelFile& level, std::optional<double> from, std::string returnScene)
{
    m_tested = level;
    m_testing = true;
    m_returnScene = std::move(returnScene);
    Prepare(level, GameplayMode::Normal);
    if (!from)
        return m_gameController.PlayLevel(m_level);
    // An enemy that gets in ends it, as in a real run: the test is whether the part can be beaten.
    PracticeRequest part;
    part.from = *from;
    part.noFail = false;
    m_gameController.PracticeLevel(m_level, part);
}

std::optional<LevelFile> PlayerLevelLauncher::TakeTestedLevel()
{
    // Moving from an optional leaves it engaged, so the reset is what makes a second call return
    // nothing.
    std::optional<LevelFile> tested = std::move(m_tested);
    m_tested.reset();
    return tested;
}

void PlayerLevelLauncher::OnLevelClosed()
{
    if (!m_testing)
        return;
    // One test-play reopens the screen once: closing an ordinary level later stops at the check
    // above.
    m_testing = false;
    // Over the screen the run leaves for, once that is loaded: opened before it, the editor would
    // lie under its back key.
    m_reopening = true;
    Engine::Application::Current().GetSceneManager().SceneLoaded.Add(this, &PlayerLevelLauncher::OnSceneLoaded);
}

void PlayerLevelLauncher::OnSceneLoaded(Engine::Scene&)
{
    m_reopening = false;
    // Unsubscribed before the screen opens, so no later scene load opens it again.
    Engine::Application::Current().GetSceneManager().SceneLoaded.RemoveAll(this);
    OverlayScreen::Open(m_returnScene.c_str());
}
} // namespace Zarnith
