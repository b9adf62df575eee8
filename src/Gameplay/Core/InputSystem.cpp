/*
 * Passes a tap on according to the phase, and drops the player's own clicks while a script drives
 * the run.
 */
#include "Gameplay/Core/InputSystem.h"

#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
void InputSystem::Initialize(GameplayController& controller, GameplayState& state)
{
    m_controller = &controller;
    m_state = &state;
}

void InputSystem::Click()
{
    if (!m_followsScript)
        Tap();
}

void InputSystem::ScriptedClick() { Tap(); }

void InputSystem::Tap()
{
    if (m_state == nullptr)
        return;
    // Read once, before the handlers and SetPhase() can change it: a first tap is still treated as
    // Setup, starts play and then goes on to Rotate().
    const GameplayPhase phase = m_state->Phase();
    if (phase == GameplayPhase::Setup || phase == GameplayPhase::Play)
        Tapped.Raise();
    if (phase == GameplayPhase::Setup)
        m_state->SetPhase(GameplayPhase::Play);
    else if (phase != GameplayPhase::Play)
    {
        TapRefused.Raise();
        return;
    }
    m_controller->Rotate();
}

void InputSystem::Exit()
{
    if (m_controller != nullptr)
        m_controller->Exit();
}
} // namespace Zarnith
