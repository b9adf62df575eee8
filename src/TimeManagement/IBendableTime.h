#pragma once
#include "TimeManagement/IObservableTime.h"

namespace Moltrask::TimeManagement
{
// A clock running at a scale of its own relative to a master clock.
class IBendableTime : public virtual IObservableTime
{
public:
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual IObservableTime* Master() const = 0;
    virtual void SetMaster(IObservableTime* master) = 0;
};
} // namespace Moltrask::TimeManagement
