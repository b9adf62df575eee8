#pragma once

namespace Engine
{
// The clocks of one frame loop. Scaled time follows the time scale; unscaled and real time do not.
class TimeState
{
public:
    static constexpr double kDefaultFixedDeltaTime = 1.0 / 200.0;
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;
    // Far above what the longest frame at the fastest valid time scale needs (1/3 s at 10x is
    // 667 steps): past it, the fixed clock gives up the rest of the frame instead of freezing it.
    static constexpr int kMaximumFixedStepsPerFrame = 1000;

    void BeginFrame(double realNow);
    // Runs the fixed steps that the scaled clock is ahead of, at most kMaximumFixedStepsPerFrame;
    // returns how many ran.
    template <class Step>
    int RunFixedSteps(Step&& step)
    {
        int count = 0;
        while (m_fixedTime + m_fixedDeltaTime <= m_time + 1e-9)
        {
            if (count == kMaximumFixedStepsPerFrame)
            {
                m_fixedTime = m_time; // time slips
                break;
            }
            m_fixedTime += m_fixedDeltaTime;
            m_inFixedStep = true;
            step();
            m_inFixedStep = false;
            ++count;
        }
        return count;
    }

    double Time() const { return m_inFixedStep ? m_fixedTime : m_time; }
    double DeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
    double UnscaledTime() const { return m_unscaledTime; }
    double UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    double FixedTime() const { return m_fixedTime; }
    // The frame's scaled time, also inside a fixed step (where Time() is the step's).
    double FrameTime() const { return m_time; }
    double FixedDeltaTime() const { return m_fixedDeltaTime; }
    double RealtimeSinceStartup() const { return m_realNow - m_realStart; }
    double TimeScale() const { return m_timeScale; }
    long FrameCount() const { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }
    double MaximumDeltaTime() const { return m_maximumDeltaTime; }

    void SetTimeScale(double scale) { m_timeScale = scale < 0.0 ? 0.0 : scale; }
    void SetFixedDeltaTime(double step) { m_fixedDeltaTime = step; }
    void SetMaximumDeltaTime(double cap) { m_maximumDeltaTime = cap; }

private:
    bool m_started = false;
    double m_realStart = 0.0;
    double m_realNow = 0.0;
    double m_time = 0.0;
    double m_deltaTime = 0.0;
    double m_unscaledTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_fixedTime = 0.0;
    double m_fixedDeltaTime = kDefaultFixedDeltaTime;
    double m_maximumDeltaTime = kDefaultMaximumDeltaTime;
    double m_timeScale = 1.0;
    long m_frameCount = 0;
    bool m_inFixedStep = false;
};

// Static access to the clocks of the running application, as game code expects of an engine.
class Time
{
public:
    static float Now(); // scaled time; inside a fixed step, the fixed time
    static float DeltaTime(); // inside a fixed step, the fixed step
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float FixedTime();
    static float FixedDeltaTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();
    static TimeState& State();
};
} // namespace Engine
