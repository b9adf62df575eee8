/*
 * Binds the game-wide services into the container: the save, the random generator, the quests,
 * skins and levels, the game controller, navigation and sound. InstallBindings runs from top to
 * bottom and passes through InstallSkins and then the sound installer it owns. The factories
 * resolve what they need from the container only when they run. The settings and the scene manager
 * are held by reference, so both must still exist when InstallBindings is called.
 */
#include "Scenes/Game/GameInstaller.h"

#include "Effects/AnimationSettings.h"
#include "Flow/GameController.h"
#include "Services/QueuedActions.h"
#include "Flow/SceneNavigator.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Persistence/AudioTypePreference.h"
#include "Scenes/Game/GameSettings.h"
#include "Persistence/JsonSerializer.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/LevelLibrary.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Platform/Engine/SceneManager.h"
#include "Progression/HighContrastSkins.h"
#include "Progression/QuestResolver.h"
#include "Progression/SkinResolver.h"
#include "Scenes/Game/GameSoundInstaller.h"

namespace Zarnith
{
GameInstaller::GameInstaller(GameSettings& settings, const GameLaunch& launch, Engine::SceneManager& scenes,
                             std::unique_ptr<GameSoundInstaller> sound)
    : m_settings(settings), m_launch(launch), m_scenes(scenes), m_sound(std::move(sound))
{
}

// Defined here because the header only forward-declares GameSoundInstaller, and unique_ptr needs
// the complete type to delete it.
GameInstaller::~GameInstaller() = default;

void GameInstaller::InstallBindings(Engine::Container& c)
{
    using namespace Moltrask::Persistence;
    // The save format depends on the prefix.
    JsonSerializer::SetReservedKeyPrefix("@");
    c.Bind<JsonSerializer>();
    c.Bind<IStateManager>().FromFactory([](Engine::Container& c) {
        return std::make_shared<JsonStateManager>(c.Resolve<JsonSerializer>());
    });
    c.Bind<SaveController, IProgressRecord, Engine::ITickable, Engine::IDisposable>().To<SaveController>().NonLazy();
    // Copied into a local so that the factory holds the value and not a pointer to this installer.
    // A seed of 0 counts as given, because the factory tests whether the optional holds a value
    // and not the value itself.
    const std::optional<std::uint32_t> seed = m_launch.seed;
    c.Bind<Engine::XorShiftRandom>().FromFactory([seed](Engine::Container&) {
        return seed ? std::make_shared<Engine::XorShiftRandom>(*seed) : std::make_shared<Engine::XorShiftRandom>();
    });
    c.Bind<QuestResolver, IGameplayAwarder>().To<QuestResolver>().NonLazy();
    InstallSkins(c);
    m_sound->InstallBindings(c);
    c.Bind<IAudioTypeToggle>().To<AudioTypePreference>();
    c.Bind<QueuedActions>();
    c.BindInstance(std::make_shared<AnimationSettings>());
}

void GameInstaller::InstallSkins(Engine::Container& c)
{
    c.BindInstance(m_settings.Skins());
    c.Bind<SkinResolver>().NonLazy();
    c.Bind<Enemy::ISkinApplier>().FromFactory(
        [](Engine::Container& c) { return std::make_shared<HighContrastSkins>(c.Resolve<SkinResolver>()); });
    // The container gets a vector of its own built from the settings' levels; the scene's gameplay
    // launcher receives this one when it is initialized.
    c.BindInstance(std::make_shared<std::vector<Level>>(m_settings.Levels()));
    c.Bind<GameController, IGameplayHost, IActivitySource>().To<GameController>().NonLazy();
    c.BindInstance(m_scenes);
    c.Bind<SceneNavigator>().NonLazy();
    c.Bind<LevelLibrary>().FromFactory([](Engine::Container&) {
        return std::make_shared<LevelLibrary>(Engine::Paths::PersistentDataFolder(), Engine::FileSystem::Default());
    });
    c.Bind<PlayerLevelLauncher>().FromFactory([](Engine::Container& c) {
        return std::make_shared<PlayerLevelLauncher>(c.Resolve<GameController>(), c.Resolve<Moltrask::Persistence::IStateManager>(),
                                                     GameplayInstaller::LevelResourceName(0));
    });
}
} // namespace Zarnith
