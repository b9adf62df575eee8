/*
 * Binds what the composer needs to write levels and, once the container injects, gives the
 * controller its level files and its player. Playing is optional: it depends on services this
 * installer does not bind, while the level files are bound here. The persistence bindings are a
 * static step of their own, so another installer can use them without the rest.
 */
#include "Scenes/LevelComposer/ComposerInstaller.h"

#include <memory>

#include "DeveloperTools/ComposerController.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Gameplay/Levels/Level.h"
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
    // Captures the controller and overlay themselves, not this, so the queued work does not need
    // the installer alive.
    c.QueueForInject([controller = &m_controller, overlay = &m_overlay](Engine::Container& c) {
        controller->Initialize(c.Resolve<LevelUtility>());
        controller->SetPlayer(PlayerOf(c, *overlay));
    });
}

std::unique_ptr<ComposedLevelPlayer> ComposerInstaller::PlayerOf(Engine::Container& c, OverlayScreen& overlay)
{
    PlayerLevelLauncher* launcher = c.TryResolve<PlayerLevelLauncher>();
    const std::vector<Level>* levels = c.TryResolve<std::vector<Level>>();
    // Either one absent means no player at all, and the controller is then handed null.
    if (launcher == nullptr || levels == nullptr)
        return nullptr;
    return std::make_unique<ComposedLevelPlayer>(*launcher, *levels, overlay);
}
} // namespace Zarnith
