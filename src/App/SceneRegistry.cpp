/*
 * Translates the command line into scenes: which are registered, what the game opens into and
 * which scene loads first. RegisterAll hands the game's scenes a GameLaunch, built by LaunchOf for
 * a plain start or by ReplayWatchMode::Prepare for a replay. FirstScene has to agree with
 * LaunchOf: screens and overlays load through the game scene, which then relies on the launch to
 * show the right one.
 */
#include "App/SceneRegistry.h"

#include "App/LaunchOptions.h"
#include "App/ReplayWatchMode.h"
#include "Harnesses/ReplayTheatre.h"
#include "Flow/SceneNavigator.h"
#include "Flow/StartupScreen.h"
#include "Platform/Engine/SceneManager.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/GameScenes.h"
#include "Scenes/Gameplay/GameplayScene.h"
#include "Scenes/TestCard/TestCardScene.h"
#include "Scenes/Trailer/TrailerScene.h"

namespace Zarnith
{
void SceneRegistry::RegisterAll(Engine::SceneManager& scenes, const LaunchOptions& options)
{
    TestCardScene::Register(scenes);
    TrailerScene::Register(scenes);
    // With a replay, LaunchOf is not consulted, so options such as level, autoplay and spiral do
    // not reach the launch. Prepare can throw, and the exception passes through to the caller.
    ReplayTheatre::Register(scenes, options.replay.empty() ? LaunchOf(options) : ReplayWatchMode::Prepare(options.replay));
}

GameLaunch SceneRegistry::LaunchOf(const LaunchOptions& options)
{
    GameLaunch launch;
    // Zero or less means no level was chosen and keeps the launch's default.
    if (options.level > 0)
        launch.levelId = options.level;
    launch.levelFile = options.levelToPlay;
    launch.mode = options.spiral ? GameplayMode::Spiral : GameplayMode::Normal;
    launch.autoplay = options.autoplay;
    if (!options.leaderboardServer.empty())
        launch.leaderboardServer = options.leaderboardServer;
    launch.timeServers = options.timeServers;
    launch.developer = options.developer;
    // Screen stays unset when the launch goes straight into play. Otherwise a scene name that is
    // not a screen, an overlay's for example, falls back to the main menu.
    if (!options.play && options.scene != GameplayScene::kName)
        launch.screen = SceneNavigator::ScreenOfScene(options.scene).value_or(GameActivity::MainMenu);
    if (!options.play && GameScenes::IsOverlay(options.scene))
        launch.overlay = options.scene;
    return launch;
}

std::string SceneRegistry::FirstScene(const LaunchOptions& options)
{
    const bool startup = options.scene == StartupScreen::kSceneName;
    // The startup scene is skipped only when play was asked for; another scene, such as the test
    // card, still loads under its own name even with play set.
    if (!options.replay.empty() || (startup && options.play) || options.scene == GameplayScene::kName ||
        SceneNavigator::ScreenOfScene(options.scene) || GameScenes::IsOverlay(options.scene))
        return GameScene::kName;
    return options.scene;
}

std::string SceneRegistry::Names(const Engine::SceneManager& scenes)
{
    std::string names;
    // The separator goes before each name but the first, so no trailing comma has to be removed.
    for (const std::string& name : scenes.RegisteredNames())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
} // namespace Zarnith
