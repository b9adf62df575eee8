/*
 * Reads the engine's unscaled time and guards changes to the fixed step.
 */
#include "TimeManagement/RealTime.h"

#include <cmath>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Time.h"

namespace Moltrask::TimeManagement
{
float RealTime::Time() const { return Engine::Time::UnscaledTime(); }
float RealTime::DeltaTime() const { return Engine::Time::UnscaledDeltaTime(); }
// Same value as Time: no separate fixed time is kept here.
float RealTime::FixedTime() const { return Engine::Time::UnscaledTime(); }
float RealTime::FixedDeltaTime() const { return static_cast<float>(Engine::Time::State().FixedDeltaTime()); }

void RealTime::SetFixedDeltaTime(float step)
{
    // The negated comparison also catches NaN, for which a plain test for zero or less would be
    // false; isfinite turns away infinity.
    if (!(step > 0.0f) || !std::isfinite(step))
    {
        Engine::Debug::LogError("RealTime: a fixed step of {0} s is refused; it must be a positive number", step);
        return;
    }
    Engine::Time::State().SetFixedDeltaTime(step);
}
} // namespace Moltrask::TimeManagement
