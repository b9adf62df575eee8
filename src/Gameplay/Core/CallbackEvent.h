/*
 * Wraps a function as a timed event: executing calls it, while cancelling only raises Canceled.
 */
#pragma once
#include <functional>

#include "Gameplay/Core/BaseEvent.h"

namespace Zarnith
{
// A timed event that runs a stored action.
class CallbackEvent : public Moltrask::BaseEvent
{
public:
    // Both constructors leave the position at 0; set the real time before the event joins a list.
    CallbackEvent() : BaseEvent(0.0) {}
    explicit CallbackEvent(std::function<void()> action) : BaseEvent(0.0), m_action(std::move(action)) {}

    const std::function<void()>& Action() const { return m_action; }
    void SetAction(std::function<void()> action) { m_action = std::move(action); }

    void Execute() override;
    void Cancel() override { OnCanceled(); }

private:
    std::function<void()> m_action;
};
} // namespace Zarnith
