/*
 * Binds what the level composer needs and queues the call that hands its controller the level
 * files. InstallPersistence is static, so it can be used without a ComposerInstaller.
 */
#include "Scenes/LevelComposer/ComposerInstaller.h"

#include <memory>

#include "DeveloperTools/ComposerController.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Persistence/JsonSerializer.h"
#include "Persistence/JsonStateManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Paths.h"

namespace Zarnith
{
void ComposerInstaller::InstallPersistence(Engine::Container& c)
{
    using namespace Moltrask::Persistence;
    // Set on the class, not on an instance, and before the serializer is bound.
    JsonSerializer::SetReservedKeyPrefix("@");
    c.Bind<JsonSerializer>();
    c.Bind<IStateManager>().FromFactory(
        [](Engine::Container& c) { return std::make_shared<JsonStateManager>(c.Resolve<JsonSerializer>()); });
}

void ComposerInstaller::InstallBindings(Engine::Container& c)
{
    InstallPersistence(c);
    c.Bind<LevelUtility>().FromFactory([](Engine::Container&) {
        return std::make_shared<LevelUtility>(Engine::FileSystem::Default(), Engine::Paths::PersistentDataFolder());
    });
    // Captures the controller's address instead of this, so the callback does not need the
    // installer to be alive.
    c.QueueForInject([controller = &m_controller](Engine::Container& c) { controller->Initialize(c.Resolve<LevelUtility>()); });
}
} // namespace Zarnith
