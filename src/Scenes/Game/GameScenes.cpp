#include "Scenes/Game/GameScenes.h"

#include "Platform/Engine/SceneManager.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Gameplay/GameplayScene.h"
#include "Scenes/MainMenu/MainMenuScene.h"
#include "Scenes/Startup/StartupScene.h"

namespace Zarnith
{
void GameScenes::Register(Engine::SceneManager& scenes, const GameLaunch& launch)
{
    StartupScene::Register(scenes);
    GameScene::Register(scenes, launch);
    GameplayScene::Register(scenes, GameplayScene::Options{launch.autoplay});
    MainMenuScene::Register(scenes);
}
} // namespace Zarnith
