#include "Scenes/Game/GameScene.h"

#include <memory>

#include "Common/BackButtonUtility.h"
#include "Persistence/CryptographyInstaller.h"
#include "Persistence/GameSettings.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Scenes/Game/AdsInstaller.h"
#include "Scenes/Game/GameSceneInstaller.h"
#include "Scenes/Game/GameSoundInstaller.h"
#include "Scenes/Game/GameplayLauncher.h"

namespace Zarnith
{
void GameScene::Register(Engine::SceneManager& scenes, const GameLaunch& launch)
{
    scenes.Register(kName, [launch](Engine::Scene& scene) { Build(scene, launch); });
}

void GameScene::Build(Engine::Scene& scene, const GameLaunch& launch)
{
    auto settings = std::make_unique<GameSettings>(
        launch.settingsText ? GameSettings::Parse(*launch.settingsText, GameSettings::kFileName)
                            : GameSettings::LoadFromResources());
    auto& context = scene.CreateObject("GameContext").AddComponent<Engine::SceneContext>();
    // The one reader of the back key, for every screen and dialog.
    scene.CreateObject("BackButton").AddComponent<Moltrask::BackButtonUtility>();
    auto& launcher = scene.CreateObject("GameplayLauncher").AddComponent<GameplayLauncher>();
    launcher.SetLaunch(launch);
    auto game = std::make_unique<GameSceneInstaller>(*settings, launch, Engine::Application::Current().GetSceneManager(), launcher);
    // The save encryption is in place before the save controller first loads.
    context.AddInstaller(std::make_unique<Moltrask::Persistence::CryptographyInstaller>());
    context.AddInstaller(std::move(settings));
    context.AddInstaller(std::move(game));
    context.AddInstaller(std::make_unique<GameSoundInstaller>(scene));
    context.AddInstaller(std::make_unique<AdsInstaller>(scene));
}
} // namespace Zarnith
