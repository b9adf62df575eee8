/*
 * Queues one callback that gives the list's controller its library, sharing service and launcher;
 * nothing is bound here, so the container must get all three elsewhere.
 */
#include "Scenes/LevelList/LevelListInstaller.h"

#include "Flow/LevelListController.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Persistence/LevelLibrary.h"
#include "Platform/Engine/Injection/Container.h"
#include "Services/LevelSharing.h"

namespace Zarnith
{
void LevelListInstaller::InstallBindings(Engine::Container& container)
{
    container.QueueForInject([controller = &m_controller](Engine::Container& c) {
        controller->Initialize(c.Resolve<LevelLibrary>(), c.Resolve<LevelSharing>(), c.Resolve<PlayerLevelLauncher>());
    });
}
} // namespace Zarnith
