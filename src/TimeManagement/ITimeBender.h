#pragma once
#include "TimeManagement/IBendableTime.h"
#include "TimeManagement/ITimeConsumer.h"

namespace Moltrask::TimeManagement
{
// A stored reference to a registered clock whose scale it may change.
class ITimeBender : public virtual ITimeConsumer, public virtual IBendableTime
{
};
} // namespace Moltrask::TimeManagement
