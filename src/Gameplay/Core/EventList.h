#pragma once
#include <vector>

#include "Gameplay/Core/IEvent.h"

namespace Moltrask
{
// Pending timed events in time order, earliest first.
class EventList
{
public:
    EventList() { m_events.reserve(64); }
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;

    int Count() const { return static_cast<int>(m_events.size()); }
    // Among equal positions the new event goes before the first equal one the search meets.
    void AddEvent(IEvent& event);
    IEvent* GetFirst() const { return m_events.empty() ? nullptr : m_events.front(); }
    void RemoveFirst();
    // Executes every event due at the position, re-reading the front after each one, so events
    // added during an execution run in the same pass when they are due. `reach(time)` is told
    // each event's time just before it runs.
    template <class Reach>
    int ConsumeUpTo(double position, Reach&& reach)
    {
        int count = 0;
        while (!m_events.empty())
        {
            IEvent* first = m_events.front();
            if (!(position >= first->Position()))
                break;
            m_events.erase(m_events.begin());
            reach(first->Position());
            first->Execute();
            EventConsumed.Raise(*first);
            ++count;
        }
        return count;
    }
    int ConsumeUpTo(double position)
    {
        return ConsumeUpTo(position, [](double) {});
    }
    int CancelAll();
    // Cancels the matching events from the last to the first; raises no EventCanceled. Each is
    // taken off the list before its Cancel(), which may hand it back to its pool.
    template <class Predicate>
    void CancelAll(Predicate filter)
    {
        for (std::size_t i = m_events.size(); i-- > 0;)
        {
            IEvent* event = m_events[i];
            if (!filter(*event))
                continue;
            m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(i));
            event->Cancel();
        }
    }
    // The event at the position, else the first after it; none when every event lies before it.
    IEvent* GetNext(double position) const;
    void Clear() { m_events.clear(); }
    IEvent* At(int index) const { return m_events[static_cast<std::size_t>(index)]; }

    Event<IEvent&> EventConsumed;
    Event<IEvent&> EventCanceled;

private:
    std::vector<IEvent*> m_events;
};
} // namespace Moltrask
