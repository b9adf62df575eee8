/*
 * Gives tests a running application with the game-wide scene loaded and, on request, one screen
 * over it. The constructor points the persistent data folder at a folder on disk, registers and
 * loads the Game scene, and steps frames until its container can be used; Open then loads a
 * screen, and Press and Settle drive it. Services are resolved from the container of the Game
 * scene. The data folder and the state manager configuration are static, so one instance should
 * end before the next is built.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Common/BackButtonUtility.h"
#include "Effects/AnimationSettings.h"
#include "Flow/GameController.h"
#include "Persistence/CryptographyInstaller.h"
#include "Scenes/Game/GameSettings.h"
#include "Persistence/JsonSerializer.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Persistence/StateManagerConfiguration.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Progression/SkinDatabase.h"
#include "Scenes/Game/MenuPopupsInstaller.h"
#include "Scenes/Game/SkinPicturesInstaller.h"
#include "TimeManagement/TimeInstaller.h"
#include "TimeManagement/Times.h"
#include "Support/FrameDriver.h"

namespace TestSupport
{
// A stand-in "Game" scene with the game-wide services the menu screens lean on (the shipped
// settings, a save in a fresh folder, the game controller, the back key), and a screen scene
// loaded over it.
class MenuScreens
{
public:
    // With no folder given, a new temporary one is made and deleted again at the end. A folder
    // passed in is used as it is and kept, so a second instance can read what the first one saved.
    explicit MenuScreens(const std::filesystem::path& folder = {})
    {
        std::random_device random;
        m_ownsFolder = folder.empty();
        m_folder = m_ownsFolder ? std::filesystem::temp_directory_path() / ("zarnith-menus-" + std::to_string(random()))
                                : folder;
        std::filesystem::create_directories(m_folder);
        // Set before the Game scene loads, so that services created during the load already work
        // in this folder.
        Engine::Paths::SetPersistentDataFolder(m_folder);
        Zarnith::Preferences::SetAudio(false);
        Engine::SceneManager& scenes = m_driver.App().GetSceneManager();
        scenes.Register("Game", [](Engine::Scene& scene) {
            scene.CreateObject("BackButton").AddComponent<Moltrask::BackButtonUtility>();
            auto& context = scene.CreateObject("GameContext").AddComponent<Engine::SceneContext>();
            context.AddInstaller(std::make_unique<Moltrask::Persistence::CryptographyInstaller>());
            auto settings = std::make_unique<Zarnith::GameSettings>(Zarnith::GameSettings::LoadFromResources());
            // Services keeps a reference to the settings, so it is built before the pointer is
            // moved on the next line. The move hands over ownership only: the settings object
            // stays at the same address, owned by the context.
            auto services = std::make_unique<Services>(*settings);
            context.AddInstaller(std::move(settings));
            context.AddInstaller(std::move(services));
            context.AddInstaller(std::make_unique<Zarnith::SkinPicturesInstaller>(scene));
            // Asked when the scene loads, not when it is registered. The time services are
            // installed only if no instance exists yet.
            if (Moltrask::TimeManagement::Times::Instance() == nullptr)
                context.AddInstaller(std::make_unique<Moltrask::TimeManagement::TimeInstaller>());
            context.AddInstaller(std::make_unique<Zarnith::MenuPopupsInstaller>(scene));
        });
        // The load is asynchronous, so frames have to pass before GameScene and Game can be used.
        scenes.LoadSceneAsync("Game");
        m_driver.Frames(2);
    }
    ~MenuScreens()
    {
        // Scenes go first, while their data folder is still set and on disk. Only then are the
        // static settings reset and the folder removed.
        m_driver.App().GetSceneManager().UnloadAllNow();
        Engine::Paths::Reset();
        Moltrask::Persistence::StateManagerConfiguration::Reset();
        // Takes the error of a failed removal, since an exception must not leave a destructor.
        std::error_code ignored;
        if (m_ownsFolder)
            std::filesystem::remove_all(m_folder, ignored);
    }
    MenuScreens(const MenuScreens&) = delete;
    MenuScreens& operator=(const MenuScreens&) = delete;

    FrameDriver& Driver() { return m_driver; }
    Engine::Container& Game() { return ContainerOf("Game"); }
    Zarnith::SaveController& Save() { return Game().Resolve<Zarnith::SaveController>(); }
    Zarnith::GameController& Controller() { return Game().Resolve<Zarnith::GameController>(); }
    // Dereferences the lookup, so it is valid only while the Game scene is loaded, which the
    // constructor sees to.
    Engine::Scene& GameScene() { return *m_driver.App().GetSceneManager().GetScene("Game"); }
    const std::filesystem::path& Folder() const { return m_folder; }
    // Call Open first: it sets the name that is looked up here.
    Engine::Scene& Screen() { return *m_driver.App().GetSceneManager().GetScene(m_screen); }

    template <class TScene>
    void Open()
    {
        m_screen = TScene::kName;
        Engine::SceneManager& scenes = m_driver.App().GetSceneManager();
        // A screen may be opened more than once in a test, but its scene is registered only the
        // first time.
        if (!scenes.IsRegistered(m_screen))
            TScene::Register(scenes);
        scenes.LoadSceneAsync(m_screen);
        m_driver.Frames(3);
    }

    // The active, interactable button with this object name, on the screen or a game-wide dialog.
    Engine::Button* FindButton(const std::string& name)
    {
        Engine::Scene* screen = m_driver.App().GetSceneManager().GetScene(m_screen);
        // The screen is searched before the Game scene, so a name used in both gives the screen's
        // button. Before Open there is no screen to find; the null entry then yields an empty list
        // and only the Game scene is searched.
        for (Engine::Scene* scene : {screen, &GameScene()})
            for (Engine::Button* button : scene != nullptr ? scene->FindComponents<Engine::Button>()
                                                           : std::vector<Engine::Button*>{})
                if (button->GetGameObject().Name() == name && button->IsInteractable())
                    return button;
        return nullptr;
    }
    // Clicks the button and lets the screen react over a few frames; false when it is not there.
    bool Press(const std::string& name)
    {
        Engine::Button* button = FindButton(name);
        if (button == nullptr)
            return false;
        // Clicks the button itself without going through pointer input. Two frames follow, which
        // is enough for a reaction to start but not for an animation to end; call Settle for that.
        button->Click();
        m_driver.Frames(2);
        return true;
    }
    // Lets animations (popups, toggles, bars) finish.
    void Settle() { m_driver.RunFor(0.6); }

private:
    // Binds what the game-wide scene needs for saving, skins, levels and game flow. It only
    // borrows the settings, so the context has to own both installers.
    class Services final : public Engine::IInstaller
    {
    public:
        explicit Services(Zarnith::GameSettings& settings) : m_settings(settings) {}
        void InstallBindings(Engine::Container& c) override
        {
            using namespace Moltrask::Persistence;
            // A setting of the type and not of one object, so it is made before this container can
            // build a serializer.
            JsonSerializer::SetReservedKeyPrefix("@");
            c.Bind<JsonSerializer>();
            // Built by a factory because the manager takes its serializer from the container. Code
            // that resolves the interface gets the JSON version.
            c.Bind<IStateManager>().FromFactory(
                [](Engine::Container& c) { return std::make_shared<JsonStateManager>(c.Resolve<JsonSerializer>()); });
            c.Bind<Zarnith::SaveController>().NonLazy();
            c.BindInstance(m_settings.Skins());
            // The container shares a vector of its own, built from the settings' levels.
            c.BindInstance(std::make_shared<std::vector<Zarnith::Level>>(m_settings.Levels()));
            c.Bind<Zarnith::GameController>().NonLazy();
            c.BindInstance(std::make_shared<Zarnith::AnimationSettings>());
        }

    private:
        Zarnith::GameSettings& m_settings;
    };

    // Expects the named scene to be loaded and to hold a SceneContext, since neither lookup is
    // checked.
    Engine::Container& ContainerOf(const std::string& name)
    {
        return m_driver.App().GetSceneManager().GetScene(name)->FindComponent<Engine::SceneContext>(true)->GetContainer();
    }

    std::filesystem::path m_folder;
    // Fixed in the constructor and read in the destructor, where it decides whether the folder is
    // deleted.
    bool m_ownsFolder = true;
    FrameDriver m_driver;
    std::string m_screen;
};
} // namespace TestSupport
