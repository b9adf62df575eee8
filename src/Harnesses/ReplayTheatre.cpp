#include "Harnesses/ReplayTheatre.h"

#include "Harnesses/ReplayVerifier.h"
#include "Harnesses/Scenario.h"
#include "Scenes/Game/GameSettings.h"
#include "Persistence/SettingsReader.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Platform/Engine/SceneManager.h"
#include "Replays/InputScript.h"
#include "Replays/Replay.h"
#include "Replays/ReplayLibrary.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/GameScenes.h"
#include "Scenes/Replays/ReplaysScene.h"

namespace Zarnith
{
ReplayTheatre::ReplayTheatre(Engine::SceneManager& scenes, GameLaunch home) : m_scenes(scenes), m_home(std::move(home)) {}

ReplayTheatre::~ReplayTheatre()
{
    // The scenes, the watched game's too, are gone before the builders that hold this.
    if (std::error_code error; m_folder)
        std::filesystem::remove_all(*m_folder, error);
}

std::shared_ptr<ReplayTheatre> ReplayTheatre::Register(Engine::SceneManager& scenes, GameLaunch launch)
{
    std::shared_ptr<ReplayTheatre> theatre(new ReplayTheatre(scenes, launch));
    launch.theatre = theatre;
    GameScenes::Register(scenes, launch);
    return theatre;
}

GameLaunch ReplayTheatre::LaunchOf(const Scenario& scenario, const std::string& shippedSettings)
{
    GameLaunch launch;
    launch.levelId = scenario.PlayedLevelId();
    launch.mode = scenario.gameplayMode;
    launch.seed = scenario.seed;
    launch.settingsText = scenario.SettingsText(shippedSettings);
    launch.keepReplays = false;
    launch.playback = std::make_shared<InputScript>(scenario.taps, scenario.pauses, scenario.continueAnswers);
    launch.playback->JudgeWithInputOffset(scenario.inputOffset);
    launch.playback->AbandonAt(scenario.abandonAt);
    return launch;
}

std::optional<std::string> ReplayTheatre::Watch(const std::string& replay, ChosenOn chosenOn)
{
    if (Watching())
        return "A replay is playing already";
    Scenario scenario;
    try
    {
        scenario = ReplayVerifier().ScenarioOf(Replay::Parse(replay));
    }
    catch (const ReplayError& error)
    {
        if (error.GetKind() == ReplayError::Kind::OtherVersion)
            return "This replay was made by another version of the game";
        return std::string("This replay cannot be played: ") + error.what();
    }
    catch (const ScenarioError& error)
    {
        return std::string("This replay cannot be played: ") + error.what();
    }
    // A custom level would have to be written where the level lookup finds it: no board has one.
    if (scenario.level)
        return "This replay is of a level this game does not have";
    const std::optional<std::string> shipped =
        Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / GameSettings::kFileName);
    if (!shipped)
        return "This game's settings cannot be read";
    GameLaunch launch = LaunchOf(scenario, *shipped);
    // Settings the game cannot be built with would end it rather than the watch.
    try
    {
        (void)GameSettings::Parse(*launch.settingsText, GameSettings::kFileName);
    }
    catch (const SettingsError& error)
    {
        return std::string("This replay's settings cannot be played: ") + error.what();
    }

    m_home.dataFolder = Engine::Paths::PersistentDataFolder();
    // What the last watch left, its game long gone; a name of the player's folder, so that a
    // scenario's report reads the same each time.
    m_folder = *m_home.dataFolder / ReplayLibrary::kFolderName / kFolderName;
    std::error_code error;
    std::filesystem::remove_all(*m_folder, error);
    if (!std::filesystem::create_directories(*m_folder, error) || error)
        return "There is no room to watch the replay: " + error.message();
    launch.dataFolder = m_folder;
    m_chosenOn = chosenOn;
    m_watching = true;
    // The watched game changes no choice of the player's (its playback judges with the replay's own
    // input offset).
    Engine::PreferenceStore& preferences = Engine::Application::Current().GetService<Engine::PreferenceStore>();
    m_keptInMemory = preferences.KeepsInMemory();
    preferences.KeepInMemory();
    Open(std::move(launch));
    return std::nullopt;
}

void ReplayTheatre::Return()
{
    if (!Watching())
        return;
    Engine::Application::Current().GetService<Engine::PreferenceStore>().KeepInMemory(m_keptInMemory);
    // The watched game still runs until the next frame builds the player's again: its folder is
    // emptied by the next watch.
    m_watching = false;
    GameLaunch home = m_home;
    home.screen = GameActivity::MainMenu;
    home.playback = nullptr;
    home.overlay.reset();
    home.openLeaderboard = m_chosenOn == ChosenOn::Leaderboard;
    if (m_chosenOn == ChosenOn::Replays)
        home.overlay = ReplaysScene::kName;
    Open(std::move(home));
}

void ReplayTheatre::Open(GameLaunch launch)
{
    launch.theatre = shared_from_this();
    GameScenes::Register(m_scenes, launch);
    m_scenes.LoadSceneAsync(GameScene::kName, Engine::LoadSceneMode::Single);
}
} // namespace Zarnith
