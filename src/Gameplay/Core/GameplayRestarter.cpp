/*
 * Calls Restart on the given objects in vector order, already once during construction; the
 * pointers must outlive the restarter.
 */
#include "Gameplay/Core/GameplayRestarter.h"

namespace Zarnith
{
GameplayRestarter::GameplayRestarter(std::vector<IRestartable*> restartables) : m_restartables(std::move(restartables))
{
    RestartGameplay();
}

void GameplayRestarter::RestartGameplay()
{
    for (IRestartable* restartable : m_restartables)
        restartable->Restart();
}
} // namespace Zarnith
