#include "App/SceneRegistry.h"

#include "App/LaunchOptions.h"
#include "Platform/Engine/SceneManager.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Gameplay/GameplayScene.h"
#include "Scenes/LevelSelection/LevelSelectionScene.h"
#include "Scenes/SkinSelection/SkinSelectionScene.h"
#include "Scenes/TestCard/TestCardScene.h"

namespace Zarnith
{
void SceneRegistry::RegisterAll(Engine::SceneManager& scenes, const LaunchOptions& options)
{
    TestCardScene::Register(scenes);
    GameLaunch launch;
    if (options.level > 0)
        launch.levelId = options.level;
    launch.mode = options.spiral ? GameplayMode::Spiral : GameplayMode::Normal;
    launch.autoplay = options.autoplay;
    GameScene::Register(scenes, launch);
    GameplayScene::Register(scenes, GameplayScene::Options{options.autoplay});
    LevelSelectionScene::Register(scenes);
    SkinSelectionScene::Register(scenes);
}

std::string SceneRegistry::Names(const Engine::SceneManager& scenes)
{
    std::string names;
    for (const std::string& name : scenes.RegisteredNames())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
} // namespace Zarnith
