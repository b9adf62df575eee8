/*
 * Queues one callback that gives the menu's controller the game controller and the save, then
 * hands that controller to the online part with the leaderboards and the error services. The
 * controller goes first, so the online part gets it initialized.
 */
#include "Scenes/MainMenu/MainMenuInstaller.h"

#include "Flow/GameController.h"
#include "Flow/MainMenuController.h"
#include "Flow/MainMenuOnline.h"
#include "Persistence/SaveController.h"
#include "Flow/ErrorsHelper.h"
#include "Services/ErrorsToShow.h"
#include "Services/ILeaderboardsController.h"
#include "Platform/Engine/Injection/Container.h"

namespace Zarnith
{
void MainMenuInstaller::InstallBindings(Engine::Container& container)
{
    container.QueueForInject([controller = &m_controller, online = &m_online](Engine::Container& c) {
        controller->Initialize(c.Resolve<GameController>(), c.Resolve<SaveController>());
        online->Initialize(*controller, c.Resolve<ILeaderboardsController>(), c.Resolve<ErrorsToShow>(),
                           c.Resolve<ErrorsHelper>());
    });
}
} // namespace Zarnith
