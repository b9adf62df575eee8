#include "Gameplay/Core/PauseController.h"

#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
void PauseController::Pause()
{
    // A second pause (a count-in stopped) keeps where the first one came from.
    if (m_state.Phase() != GameplayPhase::Pause)
        m_resumeInto = m_state.Phase() == GameplayPhase::Setup ? GameplayPhase::Setup : GameplayPhase::Play;
    m_state.SetPhase(GameplayPhase::Pause);
    Paused.Raise();
}

void PauseController::Resume()
{
    m_state.ResumeInto(m_resumeInto);
    m_resumeInto = GameplayPhase::Play;
    Resumed.Raise();
}
} // namespace Zarnith
