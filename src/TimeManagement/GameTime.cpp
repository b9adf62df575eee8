/*
 * Reads the engine's scaled time and writes its global scale, announcing the changes made through
 * SetTimeScale.
 */
#include "TimeManagement/GameTime.h"

#include "Common/InvalidOperationException.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"
#include "TimeManagement/RealTime.h"

namespace Moltrask::TimeManagement
{
float GameTime::Time() const { return Engine::Time::Now(); }
float GameTime::DeltaTime() const { return Engine::Time::DeltaTime(); }
float GameTime::FixedTime() const { return Engine::Time::FixedTime(); }
// Scales the engine's step: 0.02 at a scale of 0.5 gives 0.01.
float GameTime::FixedDeltaTime() const { return Engine::Time::FixedDeltaTime() * Engine::Time::TimeScale(); }
float GameTime::TimeScale() const { return Engine::Time::TimeScale(); }

void GameTime::SetTimeScale(float scale)
{
    if (Engine::Mathf::Approximately(scale, Engine::Time::TimeScale()))
        return;
    Engine::Time::SetTimeScale(scale);
    // Raised after the engine took the scale, so listeners that read it back get the new value.
    m_timeScaleChanged.Raise();
}

IObservableTime* GameTime::Master() const { return &m_master; }

void GameTime::SetMaster(IObservableTime*) { throw InvalidOperationException("Cannot change master of GameTime"); }
} // namespace Moltrask::TimeManagement
