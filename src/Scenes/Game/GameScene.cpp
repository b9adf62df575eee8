/*
 * Builds the long-lived game scene out of installers. Register keeps the launch options in a
 * callback, and Build, when that callback runs, reads the settings, creates a SceneContext and
 * adds the installers in a fixed order. GameSceneComponents creates the scene's own components in
 * its constructor, while Build is still running, and connects them to the game-wide services later
 * through a queued injection. The launch options decide whether a first screen is loaded or play
 * starts at once.
 */
#include "Scenes/Game/GameScene.h"

#include <memory>

#include "Common/BackButtonUtility.h"
#include "Effects/CameraSetter.h"
#include "Flow/FirstSceneLoader.h"
#include "Flow/GameController.h"
#include "Gameplay/Levels/Level.h"
#include "Persistence/ControlBindings.h"
#include "Persistence/CryptographyInstaller.h"
#include "Scenes/Game/GameSettings.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/KeyboardFocus.h"
#include "Scenes/Game/AdsInstaller.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Game/GameInstaller.h"
#include "Scenes/Game/MenuPopupsInstaller.h"
#include "Scenes/Game/GameSoundInstaller.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Scenes/Game/GameplayLauncher.h"
#include "Scenes/Game/MissingScreenGuard.h"
#include "Scenes/Game/ReplayInstaller.h"
#include "Scenes/Game/SkinPicturesInstaller.h"
#include "Scenes/Game/WindowPreferenceKeeper.h"
#include "Scenes/Game/OnlineInstaller.h"
#include "TimeManagement/TimeInstaller.h"
#include "TimeManagement/Times.h"

namespace Zarnith
{
namespace
{
// The scene's own components, injected once the game-wide container is built.
class GameSceneComponents final : public Engine::IInstaller
{
public:
    // No service can be resolved yet, so the components receive only launch data here and the rest
    // through Initialize. Either m_loader or m_launcher is set, never both: a launch with a screen
    // makes the loader, one without makes the launcher.
    GameSceneComponents(Engine::Scene& scene, const GameLaunch& launch) : m_scenes(Engine::Application::Current().GetSceneManager())
    {
        scene.CreateObject("BackButton").AddComponent<Moltrask::BackButtonUtility>();
        Engine::Application::Current().GetInput().SetBackKeys(ControlBindings::Current().Keys(ControlAction::Back));
        scene.CreateObject("KeyboardFocus").AddComponent<Engine::KeyboardFocus>();
        scene.CreateObject("WindowPreferences").AddComponent<WindowPreferenceKeeper>();
        m_guard = &scene.CreateObject("MissingScreenGuard").AddComponent<MissingScreenGuard>();
        if (launch.screen)
        {
            m_loader = &scene.CreateObject("FirstSceneLoader").AddComponent<FirstSceneLoader>();
            m_loader->SetFirstActivity(*launch.screen);
            m_loader->SetOverlay(launch.overlay);
        }
        else
        {
            m_launcher = &scene.CreateObject("GameplayLauncher").AddComponent<GameplayLauncher>();
            m_launcher->SetLaunch(launch);
        }
    }

    void InstallBindings(Engine::Container& c) override
    {
        // Waits for the injection step because the controller, the levels and the level launcher
        // are bound by another installer. The lambda uses the members through this, so this
        // installer must live until the queue has run.
        c.QueueForInject([this](Engine::Container& c) {
            GameController& controller = c.Resolve<GameController>();
            m_guard->Initialize(controller, m_scenes);
            if (m_loader != nullptr)
                m_loader->Initialize(controller);
            if (m_launcher != nullptr)
                m_launcher->Initialize(controller, c.Resolve<std::vector<Level>>(), c.Resolve<PlayerLevelLauncher>());
        });
    }

private:
    Engine::SceneManager& m_scenes;
    // The pointers below refer to components created on the scene's objects and do not own them.
    // The guard is set in every launch; the other two stay null when their branch was not taken.
    MissingScreenGuard* m_guard = nullptr;
    FirstSceneLoader* m_loader = nullptr;
    GameplayLauncher* m_launcher = nullptr;
};
} // namespace

void GameScene::Register(Engine::SceneManager& scenes, const GameLaunch& launch)
{
    // The launch is captured by value, so the caller's object may be gone by the time the scene is
    // built, and a second build starts from the same options.
    scenes.Register(kName, [launch](Engine::Scene& scene) { Build(scene, launch); });
}

void GameScene::Build(Engine::Scene& scene, const GameLaunch& launch)
{
    // The game before this one is gone with everything it had to write.
    if (launch.dataFolder)
        Engine::Paths::SetPersistentDataFolder(*launch.dataFolder);
    // Read after the data folder is set and before the context object is created, so a settings
    // error stops the build before any installer is added. Text from the launch replaces the
    // resource file entirely and is reported under kFileName.
    auto settings = std::make_unique<GameSettings>(
        launch.settingsText ? GameSettings::Parse(*launch.settingsText, GameSettings::kFileName)
                            : GameSettings::LoadFromResources());
    auto& context = scene.CreateObject("GameContext").AddComponent<Engine::SceneContext>();
    // Takes a reference to the settings while this function still owns them.
    auto game = std::make_unique<GameInstaller>(*settings, launch, Engine::Application::Current().GetSceneManager(),
                                                std::make_unique<GameSoundInstaller>(scene));
    // The save encryption is in place before the save controller first loads.
    context.AddInstaller(std::make_unique<Moltrask::Persistence::CryptographyInstaller>());
    // Moving the unique_ptr leaves the GameSettings object at the same address, so the reference
    // held by the game installer stays valid. The context must keep the settings for as long as
    // that installer may use them.
    context.AddInstaller(std::move(settings));
    context.AddInstaller(std::move(game));
    // Before any screen or dialog takes a skin's picture.
    context.AddInstaller(std::make_unique<SkinPicturesInstaller>(scene));
    // The named clocks the screens' particles and animations follow: one registry in a process,
    // whichever game made it first (tests run several games at once).
    if (Moltrask::TimeManagement::Times::Instance() == nullptr)
        context.AddInstaller(std::make_unique<Moltrask::TimeManagement::TimeInstaller>());
    context.AddInstaller(std::make_unique<ReplayInstaller>(scene, launch));
    context.AddInstaller(std::make_unique<AdsInstaller>(scene));
    context.AddInstaller(std::make_unique<OnlineInstaller>(scene, launch));
    // The components come into being at this line, in the constructor, not when the context later
    // runs the installers.
    context.AddInstaller(std::make_unique<GameSceneComponents>(scene, launch));
    context.AddInstaller(std::make_unique<MenuPopupsInstaller>(scene));
    // The game-wide dialogs' buttons click and punch like every screen's.
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
    // They outlive every screen and show on whichever screen's camera is up.
    for (Engine::Canvas* canvas : scene.FindComponents<Engine::Canvas>(true))
        canvas->GetGameObject().AddComponent<CameraSetter>();
}
} // namespace Zarnith
