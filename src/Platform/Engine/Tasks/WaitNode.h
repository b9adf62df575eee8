#pragma once
#include <coroutine>
#include <type_traits>

#include "Platform/Engine/Tasks/TaskPromiseBase.h"

namespace Engine
{
class TimeState;

// One suspended task parked on the scheduler. Awaitables derive from it and live in the
// coroutine frame, so parking never allocates; destroying the frame unlinks the node.
class WaitNode
{
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode() { Unlink(); }

    bool IsLinked() const { return m_next != this; }
    void Unlink()
    {
        m_prev->m_next = m_next;
        m_next->m_prev = m_prev;
        m_prev = m_next = this;
    }
    void LinkBefore(WaitNode& position)
    {
        Unlink();
        m_prev = position.m_prev;
        m_next = &position;
        m_prev->m_next = this;
        position.m_prev = this;
    }
    WaitNode* Next() const { return m_next; }

    // Whether the scheduler should resume the task now (signalled waits answer false: they
    // resume themselves).
    virtual bool IsDue(const TimeState& time) const { return false; }

    TaskPromiseBase* Waiter() const { return m_waiter; }

protected:
    template <class Promise>
    void SetWaiter(std::coroutine_handle<Promise> handle)
    {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "Waits are awaited from tasks");
        m_waiter = &handle.promise();
    }
    // Leaves the scheduler and resumes the waiter, or drops it when its owner has ended.
    void Wake()
    {
        Unlink();
        if (TaskPromiseBase* waiter = m_waiter)
        {
            m_waiter = nullptr;
            waiter->ResumeOrDrop();
        }
    }

private:
    friend class TaskScheduler;
    WaitNode* m_prev = this;
    WaitNode* m_next = this;
    TaskPromiseBase* m_waiter = nullptr;
};
} // namespace Engine
