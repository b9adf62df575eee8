#pragma once
#include "TimeManagement/ClockReference.h"
#include "TimeManagement/ITimeBender.h"
#include "TimeManagement/Times.h"

namespace Moltrask::TimeManagement
{
// A stored reference to a clock whose scale it may change.
class TimeBender final : public ClockReference<IBendableTime, ITimeBender, &Times::GetBendableTime>
{
public:
    explicit TimeBender(int timeNameIndex = 0) : ClockReference(timeNameIndex) {}

    float TimeScale() const override { return Read(&IBendableTime::TimeScale); }
    void SetTimeScale(float scale) override;
    IObservableTime* Master() const override;
    void SetMaster(IObservableTime* master) override;
};
} // namespace Moltrask::TimeManagement
