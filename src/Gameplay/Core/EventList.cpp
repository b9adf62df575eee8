/*
 * Keeps borrowed event pointers sorted by CompareTo, using binary search both to insert and to
 * look up.
 */
#include "Gameplay/Core/EventList.h"

#include <algorithm>
#include <cmath>

namespace Moltrask
{
void EventList::AddEvent(IEvent& event)
{
    // lo ends as the insertion index: adding 4 to 1, 3, 5 compares with 3 (lo = 2), then with 5
    // (hi = 1), and inserts at 2.
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi)
    {
        const int i = lo + (hi - lo) / 2;
        const int order = m_events[static_cast<std::size_t>(i)]->CompareTo(event);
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
    m_events.insert(m_events.begin() + lo, &event);
}

void EventList::RemoveFirst()
{
    if (!m_events.empty())
        m_events.erase(m_events.begin());
}

int EventList::CancelAll()
{
    int count = 0;
    while (!m_events.empty())
    {
        IEvent* first = m_events.front();
        // Removed before its Cancel, so the handler may change the list; events added meanwhile
        // are cancelled by this loop too.
        m_events.erase(m_events.begin());
        first->Cancel();
        EventCanceled.Raise(*first);
        ++count;
    }
    return count;
}

IEvent* EventList::GetNext(double position) const
{
    const auto found = std::lower_bound(m_events.begin(), m_events.end(), position, [](const IEvent* event, double value) {
        const double mine = event->Position();
        // NaN positions are sorted to the front, so they must count as earlier here or the binary
        // search would lose its order.
        return std::isnan(mine) || mine < value;
    });
    return found == m_events.end() ? nullptr : *found;
}
} // namespace Moltrask
