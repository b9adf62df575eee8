#pragma once
#include "TimeManagement/IObservableTime.h"

namespace Moltrask::TimeManagement
{
// A stored reference to a registered clock.
class ITimeConsumer : public virtual IObservableTime
{
};
} // namespace Moltrask::TimeManagement
