#pragma once
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "Harnesses/Scenario.h"
#include "Gameplay/Core/GameplayState.h"
#include "Persistence/CryptographyInstaller.h"
#include "Scenes/Game/GameSettings.h"
#include "Persistence/JsonStateManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Persistence/StateManagerConfiguration.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/GameScenes.h"
#include "Scenes/Gameplay/GameplayScene.h"
#include "Support/FrameDriver.h"

namespace TestSupport
{
// The first object of this name below the transform, depth first; none.
inline Engine::GameObject* Below(Engine::Transform& parent, const std::string& name)
{
    for (Engine::Transform* child : parent.Children())
    {
        if (child->GetGameObject().Name() == name)
            return &child->GetGameObject();
        if (Engine::GameObject* found = Below(*child, name))
            return found;
    }
    return nullptr;
}

// The real scenes of the game on a manual clock, with a save of their own in a fresh folder,
// opened into the screen the launch names or straight into its play field.
class PlayableGame
{
public:
    // beforeLoad runs once the folders point at the fresh one (to leave a player's file there).
    // The daily login asks no server unless the launch names some: a test reaches no public one,
    // and the login's failure comes at once rather than whenever a lookup gives up.
    explicit PlayableGame(Zarnith::GameLaunch launch, bool audio = false, const std::function<void()>& beforeLoad = {})
    {
        std::random_device random;
        m_folder = std::filesystem::temp_directory_path() / ("zarnith-playable-" + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
        Engine::Paths::SetPersistentDataFolder(m_folder);
        Zarnith::Preferences::SetAudio(audio);
        // Not a new player: the menus open without the tutorial (beforeLoad may undo it).
        Zarnith::Preferences::SetTutorialSeen(true);
        if (beforeLoad)
            beforeLoad();
        if (!launch.timeServers)
            launch.timeServers.emplace();
        Engine::SceneManager& scenes = m_driver.App().GetSceneManager();
        Zarnith::GameScenes::Register(scenes, launch);
        scenes.LoadSceneAsync(Zarnith::GameScene::kName);
        for (int i = 0; i < 5 && Gameplay() == nullptr; ++i)
            m_driver.Frame();
    }
    // Every scene of the game, opened on the launch's screen (the main menu, by default).
    static PlayableGame OnScreen(Zarnith::GameLaunch launch)
    {
        if (!launch.screen)
            launch.screen = Zarnith::GameActivity::MainMenu;
        return PlayableGame(launch);
    }
    // A level of the given text, played through the player's-file fallback of the level lookup.
    static PlayableGame WithLevel(const std::string& text, bool autoplay,
                                  std::optional<Zarnith::PracticeRequest> practice = std::nullopt);
    // Four births a beat, bonuses on one diagonal and enemies on the other: the fullest field there
    // is (four corners, five beats from spawn to arrival: 20 on the field at once), the bot letting
    // every bonus in, so the score changes on every beat.
    static PlayableGame FullField()
    {
        std::string level;
        for (int i = 0; i < 400; ++i)
            level += (i % 4 == 3) ? "AD0BC1\n" : "AD0BC1 ";
        return WithLevel(level, true);
    }

    ~PlayableGame()
    {
        m_driver.App().GetSceneManager().UnloadAllNow();
        Engine::Paths::Reset();
        Moltrask::Persistence::StateManagerConfiguration::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    PlayableGame(const PlayableGame&) = delete;
    PlayableGame& operator=(const PlayableGame&) = delete;

    // The gameplay scene's container once it has run, else none.
    Engine::Container* Gameplay() { return ContainerOf(Zarnith::GameplayScene::kName); }
    Engine::Container* Game() { return ContainerOf(Zarnith::GameScene::kName); }
    Zarnith::GameplayState& State() { return Gameplay()->Resolve<Zarnith::GameplayState>(); }
    // Waits for the saves on the writer's thread, whose work a process-wide count would see.
    void SettleSaves() { Game()->Resolve<Zarnith::SaveController>().Flush(); }
    Engine::Scene& GameplayScene() { return *m_driver.App().GetSceneManager().GetScene(Zarnith::GameplayScene::kName); }
    FrameDriver& Driver() { return m_driver; }
    const std::filesystem::path& Folder() const { return m_folder; }

    void Tap()
    {
        m_driver.App().GetInput().QueuePointerDown({270.0f, 480.0f});
        m_driver.App().GetInput().QueuePointerUp({270.0f, 480.0f});
        m_driver.Frame();
    }

private:
    Engine::Container* ContainerOf(const char* name)
    {
        Engine::Scene* scene = m_driver.App().GetSceneManager().GetScene(name);
        auto* context = scene != nullptr ? scene->FindComponent<Engine::SceneContext>(true) : nullptr;
        return context != nullptr && context->HasRun() ? &context->GetContainer() : nullptr;
    }

    std::filesystem::path m_folder;
    FrameDriver m_driver;
};
inline PlayableGame PlayableGame::WithLevel(const std::string& text, bool autoplay,
                                           std::optional<Zarnith::PracticeRequest> practice)
{
    constexpr int kId = 99;
    const std::string shipped =
        *Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / Zarnith::GameSettings::kFileName);
    const Zarnith::Scenario scenario = Zarnith::Scenario::Parse(R"({"mode": "Level", "level": {"text": "", "id": 99}})");
    Zarnith::GameLaunch launch;
    launch.levelId = kId;
    launch.autoplay = autoplay;
    launch.practice = practice;
    launch.settingsText = scenario.SettingsText(shipped);
    return PlayableGame(launch, false, [&text] {
        Moltrask::Persistence::CryptographyInstaller().Install();
        Moltrask::Persistence::JsonStateManager().SavePersistentText("Level99", text);
    });
}
} // namespace TestSupport
