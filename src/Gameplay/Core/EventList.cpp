#include "Gameplay/Core/EventList.h"

#include <algorithm>
#include <cmath>

namespace Moltrask
{
void EventList::AddEvent(IEvent& event)
{
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi)
    {
        const int i = lo + (hi - lo) / 2;
        const int order = At(i)->CompareTo(event);
        if (order == 0)
        {
            lo = i;
            break;
        }
        if (order < 0)
            lo = i + 1;
        else
            hi = i - 1;
    }
    m_events.insert(m_events.begin() + static_cast<std::ptrdiff_t>(m_head) + lo, &event);
}

void EventList::RemoveFirst()
{
    if (Count() == 0)
        return;
    ++m_head;
    // The consumed slots go once they are half the vector: each is moved at most once.
    if (m_head == m_events.size())
        Clear();
    else if (m_head * 2 > m_events.size())
    {
        m_events.erase(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(m_head));
        m_head = 0;
    }
}

int EventList::CancelAll()
{
    int count = 0;
    while (Count() > 0)
    {
        IEvent* first = m_events[m_head];
        RemoveFirst();
        first->Cancel();
        EventCanceled.Raise(*first);
        ++count;
    }
    return count;
}

IEvent* EventList::GetNext(double position) const
{
    const auto found = std::lower_bound(m_events.begin() + static_cast<std::ptrdiff_t>(m_head), m_events.end(), position, [](const IEvent* event, double value) {
        const double mine = event->Position();
        return std::isnan(mine) || mine < value;
    });
    return found == m_events.end() ? nullptr : *found;
}
} // namespace Moltrask
