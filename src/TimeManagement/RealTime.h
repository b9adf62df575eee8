#pragma once
#include "TimeManagement/IObservableTimeDefinition.h"

namespace Moltrask::TimeManagement
{
// The engine's unscaled clock. Its rate never changes, so TimeScaleChanged is never raised.
class RealTime final : public IObservableTimeDefinition
{
public:
    static constexpr std::string_view kFullName = "Moltrask.TimeManagement.RealTime";

    float Time() const override;
    float DeltaTime() const override;
    float FixedTime() const override;
    float FixedDeltaTime() const override;
    // A step of zero or less (or not a number) would make the fixed-step loop run for ever: refused.
    void SetFixedDeltaTime(float step);
    float AbsoluteTimeScale() const override { return 1.0f; }
    Event<>& TimeScaleChanged() override { return m_timeScaleChanged; }
    std::string_view FullName() const override { return kFullName; }

private:
    Event<> m_timeScaleChanged;
};
} // namespace Moltrask::TimeManagement
