#pragma once
#include <memory>

#include "Platform/Engine/Injection/Installer.h"
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
class GameSettings;
class GameplayLauncher;

// The game-wide services the gameplay scene leans on, bound as the game-wide composition binds
// them: the save and its state manager, the random generator, quests, skins, the levels, the game
// controller and the scene navigator.
class GameSceneInstaller final : public Engine::IInstaller
{
public:
    GameSceneInstaller(GameSettings& settings, const GameLaunch& launch, Engine::SceneManager& scenes,
                       GameplayLauncher& launcher)
        : m_settings(settings), m_launch(launch), m_scenes(scenes), m_launcher(launcher)
    {
    }

    void InstallBindings(Engine::Container& container) override;

private:
    GameSettings& m_settings;
    GameLaunch m_launch;
    Engine::SceneManager& m_scenes;
    GameplayLauncher& m_launcher;
};
} // namespace Zarnith
