#pragma once
#include <string_view>

#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
// Every scene of the game itself, by name: the startup, the game-wide scene, play and each
// screen. The program and the scenario runner register the same list; a new screen adds its line.
class GameScenes
{
public:
    static void Register(Engine::SceneManager& scenes, const GameLaunch& launch);
    // A scene that opens over another screen rather than as a screen of its own.
    static bool IsOverlay(std::string_view sceneName);
};
} // namespace Zarnith
