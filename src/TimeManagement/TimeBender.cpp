/*
 * Forwards scale and master changes to the clock the reference resolves to. When the index names
 * no bendable clock, the setters do nothing and the master is null.
 */
#include "TimeManagement/TimeBender.h"

namespace Moltrask::TimeManagement
{
void TimeBender::SetTimeScale(float scale)
{
    if (IBendableTime* clock = Source())
        clock->SetTimeScale(scale);
}

IObservableTime* TimeBender::Master() const
{
    const IBendableTime* clock = Source();
    return clock ? clock->Master() : nullptr;
}

void TimeBender::SetMaster(IObservableTime* master)
{
    if (IBendableTime* clock = Source())
        clock->SetMaster(master);
}
} // namespace Moltrask::TimeManagement
