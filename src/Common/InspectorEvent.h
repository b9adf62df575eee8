#pragma once
#include <utility>

#include "Common/Event.h"

namespace Moltrask
{
// An event with two kinds of listener: the persistent ones a scene's author wires once, and the
// ones code adds while it runs. Clearing the run-time listeners keeps the wiring.
class InspectorEvent
{
public:
    void AddPersistentListener(Event<>::Handler handler) { m_persistent.Add(std::move(handler)); }
    EventToken AddListener(Event<>::Handler handler) { return m_runtime.Add(std::move(handler)); }
    bool RemoveListener(EventToken token) { return m_runtime.Remove(token); }
    void RemoveAllListeners() { m_runtime.Clear(); }
    void Invoke() const
    {
        m_persistent.Raise();
        m_runtime.Raise();
    }

private:
    Event<> m_persistent;
    Event<> m_runtime;
};
} // namespace Moltrask
