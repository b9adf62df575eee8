/*
 * Orders events by position, placing NaN before every number and equal to another NaN, so that
 * sorted lists stay consistent.
 */
#include "Gameplay/Core/BaseEvent.h"

#include <cmath>

namespace Moltrask
{
int BaseEvent::CompareTo(const IEvent& other) const
{
    const double mine = m_position;
    const double theirs = other.Position();
    if (std::isnan(mine))
        return std::isnan(theirs) ? 0 : -1;
    if (std::isnan(theirs))
        return 1;
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}
} // namespace Moltrask
