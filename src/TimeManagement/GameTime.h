#pragma once
#include "TimeManagement/IBendableTimeDefinition.h"

namespace Moltrask::TimeManagement
{
class RealTime;

// The engine's scaled clock; its scale is the engine's global time scale. Changes of that scale
// made elsewhere (survival's speed-up, the reward view) are read but not announced.
class GameTime final : public IBendableTimeDefinition
{
public:
    static constexpr std::string_view kFullName = "Moltrask.TimeManagement.GameTime";

    explicit GameTime(RealTime& master) : m_master(master) {}

    float Time() const override;
    float DeltaTime() const override;
    float FixedTime() const override;
    float FixedDeltaTime() const override;
    float AbsoluteTimeScale() const override { return TimeScale(); }
    float TimeScale() const override;
    void SetTimeScale(float scale) override;
    IObservableTime* Master() const override;
    // Always throws: the game clock follows real time.
    void SetMaster(IObservableTime* master) override;
    Event<>& TimeScaleChanged() override { return m_timeScaleChanged; }
    std::string_view FullName() const override { return kFullName; }

private:
    RealTime& m_master;
    Event<> m_timeScaleChanged;
};
} // namespace Moltrask::TimeManagement
