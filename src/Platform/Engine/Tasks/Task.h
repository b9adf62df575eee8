#pragma once
#include <coroutine>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Platform/Engine/Tasks/TaskPromiseBase.h"

namespace Engine
{
template <class T = void>
class Task;

namespace Detail
{
template <class T>
class TaskPromise final : public TaskPromiseBase
{
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args) : TaskPromiseBase(args...)
    {
        SetHandle(std::coroutine_handle<TaskPromise>::from_promise(*this));
    }
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value)
    {
        m_value.emplace(std::forward<U>(value));
    }
    T TakeResult()
    {
        RethrowIfFaulted();
        return std::move(*m_value);
    }

private:
    std::optional<T> m_value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase
{
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args) : TaskPromiseBase(args...)
    {
        SetHandle(std::coroutine_handle<TaskPromise>::from_promise(*this));
    }
    Task<void> get_return_object();
    void return_void() {}
    void TakeResult() { RethrowIfFaulted(); }
};
} // namespace Detail

// An asynchronous operation written as a coroutine. It starts at once, as an async method does,
// and runs on even when every handle to it is gone. Awaiting it from another task resumes the
// awaiter when it finishes (at once on the main thread, else through the main-thread dispatcher)
// and rethrows its exception; an exception that nobody observes is logged through Debug when the
// task is released.
//
// Owner: a coroutine is tied to its first argument that is a Lifetime, a LifetimeToken or an
// object with GetLifetime() (every Component and GameObject); for a member coroutine the object
// itself comes first. A lambda coroutine is tied only through such a parameter. When the owner
// ends the task is dropped at its next wait instead of resuming (waits on the scheduler are
// dropped at once), its locals are destroyed with its frame, and a task awaiting it is dropped
// too. Handles may be copied; they are main-thread objects.
template <class T>
class Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using State = TaskPromiseBase::State;

    Task() = default;
    explicit Task(promise_type& promise) : m_promise(&promise) { m_promise->AddRef(); }
    Task(const Task& other) : m_promise(other.m_promise)
    {
        if (m_promise)
            m_promise->AddRef();
    }
    Task(Task&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(m_promise, other.m_promise);
        return *this;
    }
    ~Task()
    {
        if (m_promise)
            m_promise->Release();
    }

    bool IsValid() const { return m_promise != nullptr; }
    State GetState() const { return m_promise ? m_promise->GetState() : State::Dropped; }
    bool IsCompleted() const { return m_promise && m_promise->IsFinished(); }
    bool IsFaulted() const { return GetState() == State::Faulted; }
    bool IsDropped() const { return GetState() == State::Dropped; }

    // The result of a finished task; rethrows its exception.
    T Result() const
    {
        if (!IsCompleted())
            throw std::logic_error("The task has not finished");
        return m_promise->TakeResult();
    }

    class Awaiter
    {
    public:
        explicit Awaiter(Task task) : m_task(std::move(task)) {}
        bool await_ready() const { return m_task.IsCompleted(); }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> handle)
        {
            static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "Tasks are awaited from tasks");
            if (!m_task.IsValid() || m_task.IsDropped())
            {
                // Nothing will ever finish it; this frame may be gone once Drop returns.
                handle.promise().Drop();
                return true;
            }
            m_task.m_promise->SetContinuation(&handle.promise());
            return true;
        }
        T await_resume() { return m_task.m_promise->TakeResult(); }

    private:
        Task m_task;
    };
    Awaiter operator co_await() const noexcept { return Awaiter(*this); }

private:
    promise_type* m_promise = nullptr;
};

namespace Detail
{
template <class T>
Task<T> TaskPromise<T>::get_return_object()
{
    return Task<T>(*this);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(*this); }
} // namespace Detail
} // namespace Engine
