#pragma once
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"

namespace TestSupport
{
// An application on a manual clock, advanced frame by frame.
class FrameDriver
{
public:
    explicit FrameDriver(double frameSeconds = 1.0 / 60.0) : m_frame(frameSeconds), m_application(m_clock)
    {
        m_application.Step(); // frame 1 at t = 0
    }

    Engine::Application& App() { return m_application; }
    Engine::ManualClock& Clock() { return m_clock; }

    void Frame() { Frame(m_frame); }
    void Frame(double seconds)
    {
        m_clock.Advance(seconds);
        m_application.Step();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Runs frames until at least the given real seconds have passed.
    void RunFor(double seconds)
    {
        const double end = m_clock.Now() + seconds - 1e-9;
        while (m_clock.Now() < end)
            Frame();
    }

private:
    double m_frame;
    Engine::ManualClock m_clock;
    Engine::Application m_application;
};
} // namespace TestSupport
