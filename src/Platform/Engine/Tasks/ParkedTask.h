#pragma once
#include "Platform/Engine/Tasks/TaskScheduler.h"

namespace Engine
{
// A task parked until outside code resumes it (awaiters with a callback of their own). While
// parked, the scheduler drops it at once if its owner ends.
class ParkedTask final : public WaitNode
{
public:
    template <class Promise>
    void Park(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::Signalled);
    }
    void Resume() { Wake(); }
};
} // namespace Engine
