/*
 * Turns focus and gamepad events into pauses on the information screen. Both handlers go through
 * Interrupt, and the focus handler uses its answer to decide whether the returning focus may
 * resume the run. Initialize subscribes and OnDestroy unsubscribes, since the handlers capture
 * this object.
 */
#include "Scenes/Gameplay/InterruptionPause.h"

#include "Flow/InfoScreen.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GamepadConnections.h"
#include "Platform/Engine/Window.h"

namespace Zarnith
{
void InterruptionPause::Initialize(GameplayState& state, InfoScreen& infoScreen)
{
    m_state = &state;
    m_infoScreen = &infoScreen;
    Engine::Application& application = Engine::Application::Current();
    m_window = &application.GetService<Engine::Window>();
    m_pads = &application.GetService<Engine::GamepadConnections>();
    m_focusToken = m_window->FocusChanged.Add([this](bool focused) { OnFocusChanged(focused); });
    m_padToken = m_pads->Disconnected.Add([this] { OnPadDisconnected(); });
}

void InterruptionPause::OnDestroy()
{
    // A null window means Initialize never ran, so there are no subscriptions to remove.
    if (m_window == nullptr)
        return;
    m_window->FocusChanged.Remove(m_focusToken);
    m_pads->Disconnected.Remove(m_padToken);
}

bool InterruptionPause::Interrupt()
{
    if (m_state->Phase() != GameplayPhase::Play && !m_infoScreen->IsCountingIn())
        return false;
    m_infoScreen->Pause(PauseCause::Interruption);
    return true;
}

void InterruptionPause::OnFocusChanged(bool focused)
{
    if (!focused)
    {
        // A pause the player chose stays theirs to end.
        if (Interrupt())
            m_resumeOnFocus = true;
        return;
    }
    // The run may have left the pause while unfocused, so the phase is checked again.
    if (m_resumeOnFocus && m_state->Phase() == GameplayPhase::Pause)
        m_infoScreen->Play();
    m_resumeOnFocus = false;
}

void InterruptionPause::OnPadDisconnected()
{
    // The answer is ignored: losing focus and then the pad clears the flag even though the run is
    // already paused.
    Interrupt();
    // Without the pad the player may not be ready when the focus comes back.
    m_resumeOnFocus = false;
}
} // namespace Zarnith
