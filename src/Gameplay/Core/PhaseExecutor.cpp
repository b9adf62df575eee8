/*
 * Turns phase changes into start and end events. Initialize subscribes without looking at the
 * current phase, so nothing fires before the first change.
 */
#include "Gameplay/Core/PhaseExecutor.h"

#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
void PhaseExecutor::Initialize(GameplayState& runState)
{
    m_runState = &runState;
    runState.PhaseChanged.Add(this, &PhaseExecutor::OnPhaseChanged);
}

void PhaseExecutor::SetIsActive(bool active)
{
    // Moving between two phases of the set raises nothing.
    if (active == m_isActive)
        return;
    m_isActive = active;
    if (active)
        PhaseStarted.Raise();
    else
        PhaseEnded.Raise();
}

void PhaseExecutor::OnPhaseChanged(GameplayPhase phase) { SetIsActive(Intersects(m_activePhases, phase)); }

void PhaseExecutor::OnDestroy()
{
    if (m_runState != nullptr)
        m_runState->PhaseChanged.RemoveAll(this);
}
} // namespace Zarnith
