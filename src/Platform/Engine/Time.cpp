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
    // bounds the fixed steps that must catch up: the rest of the stall is dropped.
    if (unscaled > m_maximumDeltaTime)
        m_fixedUnscaled += unscaled - m_maximumDeltaTime;
    m_frameStartTime = m_time;
    // Until the steps have run, the frame's time assumes the scale holds.
    m_time = ScaledTimeAt(m_unscaledTime);
    m_deltaTime = m_time - m_frameStartTime;
}

double TimeState::ScaledTimeAt(double unscaled) const
{
    if (m_timeScale <= 0.0)
        return m_time;
    return m_fixedTime + std::max(0.0, unscaled - m_fixedUnscaled) * m_timeScale;
}

void TimeState::SettleFrameTime()
{
    if (m_timeScale > 0.0)
        m_time = std::max(m_fixedTime, ScaledTimeAt(m_unscaledTime));
    m_deltaTime = m_time - m_frameStartTime;
}

void TimeState::AlignFixedSteps()
{
    if (m_inFixedStep)
        return;
    const double scaled = m_inMoment ? m_momentTime : m_time;
    if (scaled < m_fixedTime)
        return;
    m_fixedTime = scaled;
    m_fixedUnscaled = m_inMoment ? m_momentUnscaled : m_unscaledTime;
}

void TimeState::SetTimeScale(double scale)
{
    scale = scale < 0.0 ? 0.0 : scale;
    if (!m_inFixedStep && scale > 0.0)
    {
        // Scaled time goes on from where it stands now, at the new rate.
        const double now = m_inMoment ? m_momentUnscaled : m_unscaledTime;
        const double standing = m_inMoment ? m_momentTime : m_time;
        m_fixedUnscaled = now - (standing - m_fixedTime) / scale;
    }
    m_timeScale = scale;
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
