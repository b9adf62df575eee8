#include "Flow/InfoScreen.h"

#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Core/ResumeCountIn.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
void InfoScreen::Play()
{
    if (m_controller == nullptr || IsCountingIn())
        return;
    // Before the first tap nothing moves: there is nothing to count in to.
    if (m_countIn != nullptr && !m_controller->ResumesIntoSetup() &&
        (m_cause == PauseCause::Interruption || Preferences::CountInAfterPause()))
    {
        m_countIn->Begin();
        if (IsCountingIn())
            CountInChanged.Raise(true);
    }
    else
        m_controller->Resume();
}

void InfoScreen::Pause(PauseCause cause)
{
    if (m_controller == nullptr)
        return;
    if (IsCountingIn())
    {
        m_countIn->Cancel();
        CountInChanged.Raise(false);
        // An interruption during the count keeps the pause an interrupted one.
        if (cause == PauseCause::Interruption)
            m_cause = cause;
        // Play starts the count instead of calling Resume, so the controller is still paused and
        // needs no second Pause.
        return;
    }
    m_cause = cause;
    m_controller->Pause();
}

void InfoScreen::CountIn()
{
    if (m_controller == nullptr)
        return;
    m_cause = PauseCause::Interruption;
    m_pausingToCountIn = true;
    m_controller->Pause();
    m_pausingToCountIn = false;
    Play();
}

bool InfoScreen::IsCountingIn() const { return m_countIn != nullptr && m_countIn->IsRunning(); }

void InfoScreen::ToggleMusicSfx() { Preferences::ToggleAudioType(); }
} // namespace Zarnith
