/*
 * Suspends a task until an asynchronous operation raises its Completed event. The awaiter both
 * subscribes to that event and parks in the Signalled queue, so the event resumes the task while
 * the scheduler can still drop it if its owner ends first.
 */
#pragma once
#include <memory>

#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Tasks/TaskScheduler.h"

namespace Engine
{
// co_await WaitFor(operation): resumes when a scene load or unload has completed.
class OperationWait final : public WaitNode
{
public:
    explicit OperationWait(std::shared_ptr<AsyncOperation> operation) : m_operation(std::move(operation)) {}
    ~OperationWait() override
    {
        if (m_token.IsValid())
            m_operation->Completed.Remove(m_token);
    }

    bool await_ready() const { return !m_operation || m_operation->IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        // The token is cleared before Wake because resuming can destroy this awaiter, whose
        // destructor would otherwise remove it again.
        m_token = m_operation->Completed.Add([this] {
            m_operation->Completed.Remove(m_token);
            m_token = {};
            Wake();
        });
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::Signalled);
    }
    const AsyncOperation* await_resume() const { return m_operation.get(); }

private:
    std::shared_ptr<AsyncOperation> m_operation;
    EventToken m_token;
};

inline OperationWait WaitFor(std::shared_ptr<AsyncOperation> operation) { return OperationWait(std::move(operation)); }
} // namespace Engine
