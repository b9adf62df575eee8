/*
 * Registers the game's scenes with the scene manager and tells which scene names open as overlays.
 * The game scene receives the whole launch, the gameplay scene only the bot flag and the replay
 * input, and the other scenes nothing from it.
 */
#include "Scenes/Game/GameScenes.h"

#include "Platform/Engine/SceneManager.h"
#include "Scenes/Calibration/CalibrationScene.h"
#include "Scenes/Credits/CreditsScene.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Gameplay/GameplayScene.h"
#include "Scenes/LevelComposer/LevelComposerScene.h"
#include "Scenes/LevelEditor/LevelEditorScene.h"
#include "Scenes/LevelList/LevelListScene.h"
#include "Scenes/LevelSelection/LevelSelectionScene.h"
#include "Scenes/MainMenu/MainMenuScene.h"
#include "Scenes/Replays/ReplaysScene.h"
#include "Scenes/RhythmComposer/RhythmComposerScene.h"
#include "Scenes/Settings/SettingsScene.h"
#include "Scenes/SkinSelection/SkinSelectionScene.h"
#include "Scenes/Startup/StartupScene.h"

namespace Zarnith
{
void GameScenes::Register(Engine::SceneManager& scenes, const GameLaunch& launch)
{
    StartupScene::Register(scenes);
    GameScene::Register(scenes, launch);
    GameplayScene::Register(scenes, GameplayScene::Options{launch.autoplay, launch.playback});
    MainMenuScene::Register(scenes);
    LevelSelectionScene::Register(scenes);
    SkinSelectionScene::Register(scenes);
    CreditsScene::Register(scenes);
    SettingsScene::Register(scenes);
    CalibrationScene::Register(scenes);
    LevelEditorScene::Register(scenes);
    LevelListScene::Register(scenes);
    ReplaysScene::Register(scenes);
    LevelComposerScene::Register(scenes);
    RhythmComposerScene::Register(scenes);
}

// Compares the name with a fixed list, so any other name, even an unknown one, gives false. The
// level list appears under two names, kMine and kShared. A new overlay needs an entry here as well
// as its line in Register.
bool GameScenes::IsOverlay(std::string_view sceneName)
{
    return sceneName == SettingsScene::kName || sceneName == CalibrationScene::kName ||
           sceneName == LevelEditorScene::kName || sceneName == LevelListScene::kMine || sceneName == LevelListScene::kShared ||
           sceneName == ReplaysScene::kName || sceneName == LevelComposerScene::kName ||
           sceneName == RhythmComposerScene::kName;
}
} // namespace Zarnith
