#include "Platform/Engine/Time.h"

#include <algorithm>

#include "Platform/Engine/Application.h"

namespace Engine
{
void TimeState::BeginFrame(double realNow)
{
    if (!m_started)
    {
        m_started = true;
        m_realStart = realNow;
        m_realNow = realNow;
    }
    const double unscaled = std::max(0.0, realNow - m_realNow);
    m_realNow = realNow;
    ++m_frameCount;
    m_unscaledDeltaTime = unscaled;
    m_unscaledTime += unscaled;
    // A long frame (a stall, a debugger) advances the scaled clock by at most the cap, which also
    // bounds the fixed steps that must catch up.
    m_deltaTime = std::min(unscaled, m_maximumDeltaTime) * m_timeScale;
    m_time += m_deltaTime;
}

float Time::Now() { return static_cast<float>(State().Time()); }
float Time::DeltaTime() { return static_cast<float>(State().DeltaTime()); }
float Time::UnscaledTime() { return static_cast<float>(State().UnscaledTime()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(State().UnscaledDeltaTime()); }
float Time::FixedTime() { return static_cast<float>(State().FixedTime()); }
float Time::FixedDeltaTime() { return static_cast<float>(State().FixedDeltaTime()); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().RealtimeSinceStartup()); }
float Time::TimeScale() { return static_cast<float>(State().TimeScale()); }
void Time::SetTimeScale(float scale) { State().SetTimeScale(scale); }
long Time::FrameCount() { return State().FrameCount(); }
TimeState& Time::State() { return Application::Current().GetTime(); }
} // namespace Engine
