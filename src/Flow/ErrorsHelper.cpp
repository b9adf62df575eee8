/*
 * Empties the error queue through one popup in a single pass. m_showing admits one pass at a time,
 * and m_passFinished wakes the callers that came during it.
 */
#include "Flow/ErrorsHelper.h"

#include "Flow/Popup.h"
#include "Platform/Engine/Tasks/EventWait.h"
#include "Platform/Engine/Tasks/FrameWaits.h"

namespace Zarnith
{
Engine::Task<> ErrorsHelper::ShowErrorsAsync()
{
    if (m_showing)
        co_await Engine::WaitFor(m_passFinished);
    else
        co_await RunPass();
}

void ErrorsHelper::ShowErrors()
{
    if (!m_showing && m_errors.HasErrors())
        RunPass();
}

Engine::Task<> ErrorsHelper::RunPass()
{
    m_showing = true;
    // Someone else's message stays until it is closed.
    if (m_popup.IsVisible())
        co_await Engine::WaitFor(m_popup.HideAnimationComplete());
    while (m_errors.HasErrors())
    {
        while (m_hold && m_hold())
            co_await Engine::NextFrame();
        // The queue may have been emptied while the hold lasted, so it is checked again before
        // Dequeue.
        if (!m_errors.HasErrors())
            break;
        const GameError error = m_errors.Dequeue();
        ErrorShown.Raise(error);
        co_await m_popup.ShowAsync(error.Title(), error.Message());
        if (m_popup.IsVisible())
            co_await Engine::WaitFor(m_popup.HideAnimationComplete());
    }
    // Cleared before the event, so a woken caller can start a new pass.
    m_showing = false;
    m_passFinished.Raise();
}
} // namespace Zarnith
