#pragma once
#include "Common/Event.h"
#include "TimeManagement/ITime.h"

namespace Moltrask::TimeManagement
{
// A clock whose rate relative to real time can be read and watched.
class IObservableTime : public virtual ITime
{
public:
    virtual float AbsoluteTimeScale() const = 0;
    virtual Event<>& TimeScaleChanged() = 0;
};
} // namespace Moltrask::TimeManagement
