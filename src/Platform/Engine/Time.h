#pragma once

namespace Engine
{
// The clocks of one frame loop. Scaled time follows the time scale; unscaled and real time do not.
//
// The scaled clock is stepped: fixed steps run at fixed scaled intervals, and a time-scale change
// made inside a step takes effect at that step's boundary, so scaled time is a function of
// unscaled time and of the steps' own choices, never of where the frames fell. Between two
// boundaries scaled time runs linearly with unscaled time.
class TimeState
{
public:
    static constexpr double kDefaultFixedDeltaTime = 1.0 / 200.0;
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;

    void BeginFrame(double realNow);
    // Runs the fixed steps that unscaled time has passed; before each one, `due(boundary)` is
    // told the unscaled time of the step's end (to apply what happened before it). Then the
    // frame's scaled time is set. Returns how many steps ran.
    template <class Due, class Step>
    int RunFixedSteps(Due&& due, Step&& step)
    {
        int count = 0;
        while (m_timeScale > 0.0)
        {
            const double boundary = m_fixedUnscaled + m_fixedDeltaTime / m_timeScale;
            if (boundary > m_unscaledTime + 1e-9)
                break;
            const double start = m_fixedUnscaled;
            const double scale = m_timeScale;
            due(boundary);
            // What happened before it may have moved the step grid or the scale.
            if (m_fixedUnscaled != start || m_timeScale != scale)
                continue;
            m_fixedTime += m_fixedDeltaTime;
            m_fixedUnscaled = boundary;
            m_stepScale = m_timeScale;
            m_inFixedStep = true;
            step();
            m_inFixedStep = false;
            ++count;
        }
        SettleFrameTime();
        return count;
    }
    template <class Step>
    int RunFixedSteps(Step&& step)
    {
        return RunFixedSteps([](double) {}, step);
    }

    // Sets the frame's scaled time from unscaled time once the steps have run (and again should
    // something after them change the scale).
    void SettleFrameTime();
    // Scaled time of an unscaled instant of this frame that no step has passed yet.
    double ScaledTimeAt(double unscaled) const;
    // Unscaled time of a reading of the frame loop's clock (real seconds).
    double UnscaledTimeAt(double realSeconds) const { return m_unscaledTime - (m_realNow - realSeconds); }
    // Runs `apply` as the moment `scaled` (Time() answers it): an input applied at its own time.
    template <class Apply>
    void AtMoment(double scaled, double unscaled, Apply&& apply)
    {
        const bool wasFixed = m_inFixedStep;
        const double previous = m_momentTime;
        const double previousUnscaled = m_momentUnscaled;
        const bool hadMoment = m_inMoment;
        m_inFixedStep = false;
        m_inMoment = true;
        m_momentTime = scaled;
        m_momentUnscaled = unscaled;
        apply();
        m_inMoment = hadMoment;
        m_momentTime = previous;
        m_momentUnscaled = previousUnscaled;
        m_inFixedStep = wasFixed;
    }

    double Time() const { return m_inMoment ? m_momentTime : m_inFixedStep ? m_fixedTime : m_time; }
    double DeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
    double UnscaledTime() const { return m_inMoment ? m_momentUnscaled : m_unscaledTime; }
    double UnscaledDeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime / m_stepScale : m_unscaledDeltaTime; }
    double FixedTime() const { return m_fixedTime; }
    // The frame's scaled time, also inside a fixed step (where Time() is the step's).
    double FrameTime() const { return m_time; }
    double FixedDeltaTime() const { return m_fixedDeltaTime; }
    double RealtimeSinceStartup() const { return m_realNow - m_realStart; }
    double TimeScale() const { return m_timeScale; }
    long FrameCount() const { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }
    double MaximumDeltaTime() const { return m_maximumDeltaTime; }

    // Makes the present moment a step boundary, so the steps that follow fall at fixed offsets
    // from it (a run that starts at a tap then steps alike whatever the frames); inside a step
    // it already is one.
    void AlignFixedSteps();
    // Inside a fixed step the new scale holds from that step's end on; elsewhere from now on.
    void SetTimeScale(double scale);
    void SetFixedDeltaTime(double step) { m_fixedDeltaTime = step; }
    void SetMaximumDeltaTime(double cap) { m_maximumDeltaTime = cap; }

private:

    bool m_started = false;
    double m_realStart = 0.0;
    double m_realNow = 0.0;
    double m_time = 0.0;
    double m_frameStartTime = 0.0;
    double m_deltaTime = 0.0;
    double m_unscaledTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_fixedTime = 0.0;
    // The unscaled instant at which scaled time stood at m_fixedTime.
    double m_fixedUnscaled = 0.0;
    double m_fixedDeltaTime = kDefaultFixedDeltaTime;
    double m_maximumDeltaTime = kDefaultMaximumDeltaTime;
    double m_timeScale = 1.0;
    double m_stepScale = 1.0;
    long m_frameCount = 0;
    bool m_inFixedStep = false;
    bool m_inMoment = false;
    double m_momentTime = 0.0;
    double m_momentUnscaled = 0.0;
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
