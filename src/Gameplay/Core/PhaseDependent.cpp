/*
 * Switches its object on or off at each phase change. Initialize only subscribes, so the object
 * keeps its present state until the first PhaseChanged; OnDestroy unsubscribes.
 */
#include "Gameplay/Core/PhaseDependent.h"

#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/GameObject.h"

namespace Zarnith
{
void PhaseDependent::Initialize(GameplayState& runState)
{
    m_runState = &runState;
    runState.PhaseChanged.Add(this, &PhaseDependent::OnPhaseChanged);
}

void PhaseDependent::OnPhaseChanged(GameplayPhase phase) { GetGameObject().SetActive(Intersects(m_activePhases, phase)); }

void PhaseDependent::OnDestroy()
{
    if (m_runState != nullptr)
        m_runState->PhaseChanged.RemoveAll(this);
}
} // namespace Zarnith
