#pragma once
#include "TimeManagement/ClockReference.h"
#include "TimeManagement/ITimeConsumer.h"
#include "TimeManagement/Times.h"

namespace Moltrask::TimeManagement
{
// A stored reference to a registered clock, for components that follow it.
class TimeConsumer final : public ClockReference<IObservableTime, ITimeConsumer, &Times::GetObservableTime>
{
public:
    explicit TimeConsumer(int timeNameIndex = 0) : ClockReference(timeNameIndex) {}
};
} // namespace Moltrask::TimeManagement
