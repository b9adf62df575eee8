/*
 * Fills the scene's container for the rhythm composer and queues the set-up of its controller. The
 * level composer draws on the random generator bound here, while the rhythm and level utilities
 * share one file system and one data folder.
 */
#include "Scenes/RhythmComposer/RhythmComposerInstaller.h"

#include <memory>

#include "DeveloperTools/ComposedLevelPlayer.h"
#include "DeveloperTools/RhythmComposerController.h"
#include "Gameplay/Levels/LevelComposer.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Gameplay/Levels/RhythmUtility.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Scenes/LevelComposer/ComposerInstaller.h"

namespace Zarnith
{
void RhythmComposerInstaller::InstallBindings(Engine::Container& c)
{
    ComposerInstaller::InstallPersistence(c);
    // Bound as a ready instance, so the factory below resolves this same generator.
    c.BindInstance(std::make_shared<Engine::XorShiftRandom>());
    c.Bind<LevelComposer>().FromFactory(
        [](Engine::Container& c) { return std::make_shared<LevelComposer>(c.Resolve<Engine::XorShiftRandom>()); });
    c.Bind<LevelUtility>().FromFactory([](Engine::Container&) {
        return std::make_shared<LevelUtility>(Engine::FileSystem::Default(), Engine::Paths::PersistentDataFolder());
    });
    c.Bind<RhythmUtility>().FromFactory([](Engine::Container&) {
        return std::make_shared<RhythmUtility>(Engine::FileSystem::Default(), Engine::Paths::PersistentDataFolder());
    });
    // Initialize runs before SetPlayer. The callback captures the addresses of the controller and
    // overlay instead of this installer, so those two must still exist when it runs.
    c.QueueForInject([controller = &m_controller, overlay = &m_overlay](Engine::Container& c) {
        controller->Initialize(c.Resolve<RhythmUtility>(), c.Resolve<LevelUtility>(), c.Resolve<LevelComposer>());
        controller->SetPlayer(ComposerInstaller::PlayerOf(c, *overlay));
    });
}
} // namespace Zarnith
