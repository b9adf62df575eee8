#pragma once
#include "Platform/Engine/Tasks/TaskScheduler.h"
#include "Platform/Engine/Time.h"

namespace Engine
{
// co_await Delay(seconds): resumes once that much scaled time has passed (a time scale of 0
// holds it). Zero or less does not suspend.
class Delay final : public WaitNode
{
public:
    explicit Delay(double seconds) : m_seconds(seconds) {}
    bool await_ready() const { return m_seconds <= 0.0; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        m_due = Time::State().Time() + m_seconds;
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::NextFrame);
    }
    void await_resume() const {}
    bool IsDue(const TimeState& time) const override { return time.Time() >= m_due - 1e-9; }

private:
    double m_seconds;
    double m_due = 0.0;
};

// co_await RealtimeDelay(seconds): resumes once that much real time has passed, whatever the
// time scale.
class RealtimeDelay final : public WaitNode
{
public:
    explicit RealtimeDelay(double seconds) : m_seconds(seconds) {}
    bool await_ready() const { return m_seconds <= 0.0; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        m_due = Time::State().RealtimeSinceStartup() + m_seconds;
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::NextFrame);
    }
    void await_resume() const {}
    bool IsDue(const TimeState& time) const override { return time.RealtimeSinceStartup() >= m_due - 1e-9; }

private:
    double m_seconds;
    double m_due = 0.0;
};
} // namespace Engine
