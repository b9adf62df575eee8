#pragma once
#include <coroutine>

#include "Common/IAwaiter.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/ParkedTask.h"

namespace Moltrask
{
// The single-use state the awaiters share: not completed -> completed, with one continuation
// stored at most once in between. Also makes every awaiter usable with co_await in a task.
class AwaiterBase : public IAwaiter
{
public:
    static constexpr const char* kContinuationSetTwice = "Task continuation set twice";
    static constexpr const char* kDoneBeforeContinuation = "Task done before setting continuation";
    static constexpr const char* kDoneBeforeComplete = "Task done before calling Complete";

    AwaiterBase(const AwaiterBase&) = delete;
    AwaiterBase& operator=(const AwaiterBase&) = delete;

    bool IsCompleted() const override { return m_isCompleted; }
    void GetResult() override {}
    void OnCompleted(Continuation continuation) override;

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        OnCompleted([this] { m_parked.Resume(); });
        m_parked.Park(handle);
    }
    void await_resume() { GetResult(); }

protected:
    AwaiterBase();
    ~AwaiterBase() override = default;

    enum class Delivery
    {
        Immediate, // on the calling thread
        MainThread // at once on the main thread, else posted to it
    };
    // Marks the awaiter completed and runs the continuation, if one is set. This object may be
    // gone when it returns.
    void MarkCompleted(Delivery delivery);

private:
    bool m_isCompleted = false;
    bool m_hasContinuation = false;
    Continuation m_continuation;
    Engine::ParkedTask m_parked;
    // Ends with the awaiter, so a continuation posted from another thread never runs into it.
    Engine::Lifetime m_lifetime;
    Engine::LifetimeToken m_alive;
};
} // namespace Moltrask
