#pragma once
#include <functional>

#include "Common/Event.h"
#include "Flow/IErrorsShower.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Services/ErrorsToShow.h"

namespace Zarnith
{
class Popup;

// Shows the waiting errors in the error popup, one at a time, each until the player closes it.
// One pass runs at a time: a caller that comes while one runs waits for it (it shows what was
// queued meanwhile too), so a popup on screen is never overwritten and no error is skipped.
class ErrorsHelper final : public IErrorsShower
{
public:
    ErrorsHelper(ErrorsToShow& errors, Popup& popup) : m_errors(errors), m_popup(popup) {}

    Engine::Task<> ShowErrorsAsync() override;
    // Starts a pass without waiting for it; nothing happens while one runs.
    void ShowErrors();
    bool IsShowing() const { return m_showing; }
    // While this answers true (a run in play) no error opens; they wait.
    void SetHoldWhile(std::function<bool()> hold) { m_hold = std::move(hold); }

    // Each error as its popup opens.
    Moltrask::Event<const GameError&> ErrorShown;

    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

private:
    Engine::Task<> RunPass();

    ErrorsToShow& m_errors;
    Popup& m_popup;
    bool m_showing = false;
    std::function<bool()> m_hold;
    Moltrask::Event<> m_passFinished;
    Engine::Lifetime m_lifetime; // last: a pass stops before the rest goes
};
} // namespace Zarnith
