/*
 * Queues the callback that gives the main menu controller its two services; it holds the
 * controller by address, which must stay valid until it runs.
 */
#include "Scenes/MainMenu/MainMenuInstaller.h"

#include "Flow/GameController.h"
#include "Flow/MainMenuController.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Injection/Container.h"

namespace Zarnith
{
void MainMenuInstaller::InstallBindings(Engine::Container& container)
{
    container.QueueForInject([controller = &m_controller](Engine::Container& c) {
        controller->Initialize(c.Resolve<GameController>(), c.Resolve<SaveController>());
    });
}
} // namespace Zarnith
