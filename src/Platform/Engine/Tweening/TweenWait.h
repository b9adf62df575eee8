#pragma once
#include "Platform/Engine/Tasks/TaskScheduler.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
// co_await WaitFor(tween): resumes in the frame the tween ends, completed or killed. It leaves the
// tween's callbacks alone, so any number of tasks may wait for one tween.
class TweenWait final : public WaitNode
{
public:
    explicit TweenWait(Tween tween) : m_tween(tween) {}
    bool await_ready() const { return !m_tween.IsActive(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::NextFrame);
    }
    void await_resume() const {}
    bool IsDue(const TimeState&) const override { return !m_tween.IsActive(); }

private:
    Tween m_tween;
};

inline TweenWait WaitFor(Tween tween) { return TweenWait(tween); }
} // namespace Engine
