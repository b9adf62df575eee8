#include "Scenes/Game/GameplayLauncher.h"

#include "Flow/GameController.h"
#include "Flow/SceneNavigator.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/SceneManager.h"

namespace Zarnith
{
void GameplayLauncher::Initialize(GameController& gameController, const std::vector<Level>& levels,
                                  Engine::SceneManager& scenes)
{
    m_gameController = &gameController;
    m_levels = &levels;
    m_scenes = &scenes;
    m_gameController->ActivityChanged.Add(this, &GameplayLauncher::OnActivityChanged);
}

void GameplayLauncher::OnDestroy()
{
    if (m_gameController != nullptr)
        m_gameController->ActivityChanged.RemoveAll(this);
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
    if (!m_launch.levelId)
    {
        m_gameController->PlaySurvival();
        return;
    }
    const Level* level = FindLevel(*m_levels, *m_launch.levelId);
    if (level == nullptr)
    {
        Engine::Debug::LogError("There is no level {0}", *m_launch.levelId);
        Engine::Application::Current().Quit(1);
        return;
    }
    m_gameController->SetCurrentGameplayMode(m_launch.mode);
    m_gameController->PlayLevel(*level);
}

void GameplayLauncher::OnActivityChanged(GameActivity, GameActivity next)
{
    if (m_scenes->IsRegistered(SceneNavigator::GetSceneName(next)))
        return;
    Engine::Debug::Log("Leaving the play field for {0}, which this build does not have: quitting", ToString(next));
    Engine::Application::Current().Quit();
}
} // namespace Zarnith
