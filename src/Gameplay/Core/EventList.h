#pragma once
#include <vector>

#include "Gameplay/Core/IEvent.h"

namespace Moltrask
{
// Pending timed events in time order, earliest first. Taking the first one moves a start index
// instead of shifting the rest, so a long level costs linear time, not quadratic.
class EventList
{
public:
    EventList() { m_events.reserve(64); }
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;

    int Count() const { return static_cast<int>(m_events.size() - m_head); }
    // Among equal positions the new event goes before the first equal one the search meets.
    void AddEvent(IEvent& event);
    IEvent* GetFirst() const { return Count() == 0 ? nullptr : m_events[m_head]; }
    void RemoveFirst();
    // Executes every event due at the position, re-reading the front after each one, so events
    // added during an execution run in the same pass when they are due. `reach(time)` is told
    // each event's time just before it runs, and answers whether it may run (false ends the pass).
    template <class Reach>
    int ConsumeUpTo(double position, Reach&& reach)
    {
        int count = 0;
        while (Count() > 0)
        {
            IEvent* first = m_events[m_head];
            if (!(position >= first->Position()) || !reach(first->Position()))
                break;
            RemoveFirst();
            first->Execute();
            EventConsumed.Raise(*first);
            ++count;
        }
        return count;
    }
    int ConsumeUpTo(double position)
    {
        return ConsumeUpTo(position, [](double) { return true; });
    }
    int CancelAll();
    // Cancels the matching events from the last to the first; raises no EventCanceled. Each is
    // taken off the list before its Cancel(), which may hand it back to its pool.
    template <class Predicate>
    void CancelAll(Predicate filter)
    {
        for (std::size_t i = m_events.size(); i-- > m_head;)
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
    void Clear()
    {
        m_events.clear();
        m_head = 0;
    }
    IEvent* At(int index) const { return m_events[m_head + static_cast<std::size_t>(index)]; }

    Event<IEvent&> EventConsumed;
    Event<IEvent&> EventCanceled;

private:
    std::vector<IEvent*> m_events; // the pending ones from m_head on
    std::size_t m_head = 0;
};
} // namespace Moltrask
