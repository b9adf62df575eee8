/*
 * Decides once, in Start, what to play: a level file wins over a level id, and with neither
 * survival begins. Initialize has to come first, because Start returns at once without a
 * controller. The levels are kept by address, so the vector must still exist when Start searches
 * it.
 */
#include "Scenes/Game/GameplayLauncher.h"

#include "Flow/GameController.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
void GameplayLauncher::Initialize(GameController& gameController, const std::vector<Level>& levels,
                                  PlayerLevelLauncher& playerLevels)
{
    m_gameController = &gameController;
    m_levels = &levels;
    m_playerLevels = &playerLevels;
}

const Level* GameplayLauncher::FindLevel(const std::vector<Level>& levels, int id)
{
    for (const Level& level : levels)
        if (level.Id() == id)
            return &level;
    return nullptr;
}

void GameplayLauncher::Start()
{
    if (m_gameController == nullptr)
        return;
    if (m_launch.levelFile)
    {
        m_playerLevels->Play(*m_launch.levelFile, m_launch.mode);
        return;
    }
    if (!m_launch.levelId)
    {
        m_gameController->PlaySurvival();
        return;
    }
    const Level* level = FindLevel(*m_levels, *m_launch.levelId);
    // An unknown id ends the application with exit code 1 instead of falling back to survival.
    if (level == nullptr)
    {
        Engine::Debug::LogError("There is no level {0}", *m_launch.levelId);
        Engine::Application::Current().Quit(1);
        return;
    }
    // Set before the level starts, for practice and normal play alike.
    m_gameController->SetCurrentGameplayMode(m_launch.mode);
    if (m_launch.practice)
        m_gameController->PracticeLevel(*level, *m_launch.practice);
    else
        m_gameController->PlayLevel(*level);
}
} // namespace Zarnith
