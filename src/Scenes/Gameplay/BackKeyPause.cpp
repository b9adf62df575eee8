/*
 * Follows the gameplay phase and the count-in to keep at most one pause handler on the back key's
 * stack, and listens to raw key presses for the player's own pause keys. Both paths end in the
 * info screen's Pause.
 */
#include "Scenes/Gameplay/BackKeyPause.h"

#include "Gameplay/Core/GameplayState.h"
#include "Flow/InfoScreen.h"
#include "Platform/Engine/Application.h"

namespace Zarnith
{
namespace
{
// "Tap to start" pauses as play does, as its pause button has it.
bool IsLive(GameplayPhase phase) { return phase == GameplayPhase::Setup || phase == GameplayPhase::Play; }
} // namespace

void BackKeyPause::Initialize(GameplayState& state, InfoScreen& infoScreen)
{
    m_state = &state;
    m_infoScreen = &infoScreen;
    // Copied once: bindings changed later do not reach this component until it is initialized
    // again.
    m_controls = ControlBindings::Current();
    m_state->PhaseChanged.Add(this, &BackKeyPause::OnPhaseChanged);
    m_infoScreen->CountInChanged.Add(this, &BackKeyPause::OnCountInChanged);
    Engine::Application::Current().GetInput().KeyPressed.Add(this, &BackKeyPause::OnKeyPressed);
    // The phase may already be live, in which case no change event would come to push the handler.
    OnPhaseChanged(m_state->Phase());
}

void BackKeyPause::OnKeyPressed(Engine::KeyCode key)
{
    // Unlike the back key's handler, the pause keys do nothing during a count-in.
    if (m_controls.Has(ControlAction::Pause, key) && IsLive(m_state->Phase()) && !m_infoScreen->IsCountingIn())
        m_infoScreen->Pause();
}

void BackKeyPause::OnCountInChanged(bool) { OnPhaseChanged(m_state->Phase()); }

void BackKeyPause::OnPhaseChanged(GameplayPhase phase)
{
    // During a count-in the key stops it, back to the pause menu.
    const bool wanted = IsLive(phase) || m_infoScreen->IsCountingIn();
    // A token of 0 means no handler is pushed. Going from Setup to Play therefore keeps the
    // existing one and its place in the stack.
    if (wanted && m_handler == 0)
        m_handler = Moltrask::BackButtonUtility::PushHandler([this] { m_infoScreen->Pause(); });
    else if (!wanted)
    {
        Moltrask::BackButtonUtility::RemoveHandler(m_handler);
        m_handler = 0;
    }
}

void BackKeyPause::OnDestroy()
{
    if (m_state != nullptr)
        m_state->PhaseChanged.RemoveAll(this);
    if (m_infoScreen != nullptr)
    {
        m_infoScreen->CountInChanged.RemoveAll(this);
        Engine::Application::Current().GetInput().KeyPressed.RemoveAll(this);
    }
    // The handler captures this component, so it must not stay on the stack after it.
    Moltrask::BackButtonUtility::RemoveHandler(m_handler);
    m_handler = 0;
}
} // namespace Zarnith
