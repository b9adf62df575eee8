#include "App/SceneRegistry.h"

#include "App/LaunchOptions.h"
#include "App/ReplayWatchMode.h"
#include "Platform/Engine/SceneManager.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Gameplay/GameplayScene.h"
#include "Scenes/TestCard/TestCardScene.h"

namespace Zarnith
{
void SceneRegistry::RegisterAll(Engine::SceneManager& scenes, const LaunchOptions& options)
{
    TestCardScene::Register(scenes);
    if (!options.replay.empty())
    {
        const ReplayWatchMode::Playback playback = ReplayWatchMode::Prepare(options.replay);
        GameScene::Register(scenes, playback.launch);
        GameplayScene::Register(scenes, GameplayScene::Options{false, playback.script});
        return;
    }
    GameLaunch launch;
    if (options.level > 0)
        launch.levelId = options.level;
    launch.mode = options.spiral ? GameplayMode::Spiral : GameplayMode::Normal;
    launch.autoplay = options.autoplay;
    GameScene::Register(scenes, launch);
    GameplayScene::Register(scenes, GameplayScene::Options{options.autoplay});
}

std::string SceneRegistry::Names(const Engine::SceneManager& scenes)
{
    std::string names;
    for (const std::string& name : scenes.RegisteredNames())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
} // namespace Zarnith
