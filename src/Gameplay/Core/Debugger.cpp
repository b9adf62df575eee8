/*
 * Logs phase changes, deaths, continues and the end of a run as the gameplay state signals them.
 * The constructor subscribes and the destructor unsubscribes through the same reference, so the
 * state must outlive this object.
 */
#include "Gameplay/Core/Debugger.h"

#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
Debugger::Debugger(GameplayState& state) : m_state(state)
{
    state.PhaseChanged.Add(this, &Debugger::OnPhaseChanged);
    state.BeforeGameIsOver.Add(this, &Debugger::OnBeforeGameIsOver);
    state.GameIsOver.Add(this, &Debugger::OnGameIsOver);
    state.Died.Add(this, &Debugger::OnDied);
    state.Continued.Add(this, &Debugger::OnContinued);
}

Debugger::~Debugger()
{
    // Each subscription made in the constructor is undone here; a new one needs its own removal,
    // or the state would call a destroyed listener.
    m_state.PhaseChanged.RemoveAll(this);
    m_state.BeforeGameIsOver.RemoveAll(this);
    m_state.GameIsOver.RemoveAll(this);
    m_state.Died.RemoveAll(this);
    m_state.Continued.RemoveAll(this);
}

void Debugger::OnPhaseChanged(GameplayPhase phase) { Engine::Debug::Log("Now the phase is {0}", ToString(phase)); }
void Debugger::OnBeforeGameIsOver() { Engine::Debug::Log("Game almost over"); }
// The signal carries no result, so it is read from the state at that moment.
void Debugger::OnGameIsOver() { Engine::Debug::Log("Game over with result: {0}", ToString(m_state.Result())); }
void Debugger::OnDied() { Engine::Debug::Log("Died"); }
void Debugger::OnContinued() { Engine::Debug::Log("Continued"); }
} // namespace Zarnith
