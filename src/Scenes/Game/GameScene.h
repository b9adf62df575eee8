#pragma once
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The long-lived scene "Game": the game-wide composition root and the services of the whole run.
class GameScene
{
public:
    static constexpr const char* kName = "Game";

    static void Register(Engine::SceneManager& scenes, const GameLaunch& launch);
    // Throws SettingsError when the settings cannot be used.
    static void Build(Engine::Scene& scene, const GameLaunch& launch);
};
} // namespace Zarnith
