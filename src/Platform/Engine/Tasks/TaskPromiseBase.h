#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>

#include "Platform/Engine/Tasks/Lifetime.h"

namespace Engine
{
class Lifetime;

template <class T>
concept HasLifetime = requires(const T& owner) {
    { owner.GetLifetime() } -> std::convertible_to<const Lifetime&>;
};

// The state every task coroutine shares, whatever its result type. A frame is owned jointly by
// its own run (until it finishes or is dropped) and by the Task handles that refer to it; it is
// freed when both are gone.
class TaskPromiseBase
{
public:
    enum class State
    {
        Running,
        Succeeded,
        Faulted,
        Dropped // its owner ended while it waited: it never resumed and never will
    };

    // Ties the coroutine to its first argument that names an owner (see Task).
    template <class... Args>
    explicit TaskPromiseBase(const Args&... args)
    {
        (Adopt(args), ...);
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    State GetState() const { return m_state; }
    bool IsFinished() const { return m_state == State::Succeeded || m_state == State::Faulted; }
    LifetimeToken Owner() const { return m_owner; }
    bool OwnerAlive() const { return m_owner.IsAlive(); }

    // Resumes the coroutine, or drops it when its owner has ended.
    void ResumeOrDrop();
    // Abandons a suspended coroutine: the task that awaits it is dropped as well.
    void Drop();

    void AddRef() { ++m_references; }
    void Release();

    void SetContinuation(TaskPromiseBase* awaiter) { m_continuation = awaiter; }
    void RethrowIfFaulted();

    void unhandled_exception() noexcept
    {
        m_exception = std::current_exception();
        m_state = State::Faulted;
    }

    // Resumes whoever awaited the task through the main-thread dispatcher.
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            return handle.promise().Finish();
        }
        void await_resume() const noexcept {}
    };
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }

protected:
    ~TaskPromiseBase() = default;
    void SetHandle(std::coroutine_handle<> handle) { m_handle = handle; }

private:
    template <class Arg>
    void Adopt(const Arg& arg)
    {
        using Bare = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<Arg>>>;
        if (m_owner.IsTied())
            return;
        if constexpr (std::is_same_v<Bare, LifetimeToken>)
            m_owner = arg;
        else if constexpr (std::is_same_v<Bare, Lifetime>)
            m_owner = arg.Token();
        else if constexpr (std::is_pointer_v<std::remove_cvref_t<Arg>> && HasLifetime<Bare>)
            m_owner = arg->GetLifetime().Token();
        else if constexpr (HasLifetime<Bare>)
            m_owner = arg.GetLifetime().Token();
    }
    std::coroutine_handle<> Finish() noexcept;
    void Destroy();

    std::coroutine_handle<> m_handle;
    TaskPromiseBase* m_continuation = nullptr;
    std::exception_ptr m_exception;
    LifetimeToken m_owner;
    State m_state = State::Running;
    int m_references = 1; // the run itself
    bool m_observed = false;
};
} // namespace Engine
