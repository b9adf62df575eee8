/*
 * Declares a component that remembers whether the phase is in its set and raises an event only
 * when that answer flips. It starts inactive.
 */
#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayState;

// Fires its actions when the phase enters or leaves its set of phases.
class PhaseExecutor : public Engine::Component
{
public:
    void Initialize(GameplayState& runState);

    GameplayPhase ActivePhases() const { return m_activePhases; }
    // Takes effect at the next phase change; the active state is not recomputed here.
    void SetActivePhases(GameplayPhase phases) { m_activePhases = phases; }
    bool IsActive() const { return m_isActive; }
    // Can also be called directly; the next phase change then overrides the state.
    void SetIsActive(bool active);

    Moltrask::Event<> PhaseStarted;
    Moltrask::Event<> PhaseEnded;

protected:
    void OnDestroy() override;

private:
    void OnPhaseChanged(GameplayPhase phase);

    GameplayPhase m_activePhases = GameplayPhase::None;
    GameplayState* m_runState = nullptr;
    bool m_isActive = false;
};
} // namespace Zarnith
