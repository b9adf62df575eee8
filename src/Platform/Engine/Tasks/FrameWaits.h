#pragma once
#include "Platform/Engine/Tasks/TaskScheduler.h"
#include "Platform/Engine/Time.h"

namespace Engine
{
// co_await NextFrame(): resumes at the NextFrame stage of the following frame.
class NextFrame final : public WaitNode
{
public:
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        m_frame = Time::State().FrameCount();
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::NextFrame);
    }
    void await_resume() const {}
    bool IsDue(const TimeState& time) const override { return time.FrameCount() > m_frame; }

private:
    long m_frame = 0;
};

// co_await EndOfFrame(): resumes at the EndOfFrame stage of this frame (of the next one when
// awaited during that stage).
class EndOfFrame final : public WaitNode
{
public:
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::EndOfFrame);
    }
    void await_resume() const {}
};
} // namespace Engine
