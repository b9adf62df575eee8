/*
 * Sets the phase first and raises the event second, so the change precedes Paused and Resumed
 * subscribers.
 */
#include "Gameplay/Core/PauseController.h"

#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
void PauseController::Pause()
{
    m_state.SetPhase(GameplayPhase::Pause);
    Paused.Raise();
}

void PauseController::Resume()
{
    m_state.SetPhase(GameplayPhase::Play);
    Resumed.Raise();
}
} // namespace Zarnith
