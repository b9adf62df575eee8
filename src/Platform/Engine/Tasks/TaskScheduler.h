#pragma once
#include <coroutine>
#include <type_traits>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Tasks/WaitNode.h"

namespace Engine
{
// Parks suspended tasks and resumes them: time and next-frame waits at the NextFrame stage,
// end-of-frame waits at the EndOfFrame stage. Signalled waits (events, tweens, operations) are
// parked only so that a wait whose owner ends is dropped at once.
class TaskScheduler final : public ApplicationService, private IFrameListener
{
public:
    enum class Queue
    {
        NextFrame,
        EndOfFrame,
        Signalled,
        Count
    };

    explicit TaskScheduler(Application& application);
    ~TaskScheduler() override;

    static TaskScheduler& Current();

    void Park(WaitNode& node, Queue queue);
    // Drops every parked task whose owner has ended.
    void DropEnded();
    std::size_t ParkedCount() const;

private:
    void OnFrameStage(FrameStage stage) override;
    void Sweep(Queue queue);
    WaitNode& Head(Queue queue) { return m_queues[static_cast<int>(queue)]; }

    Application& m_application;
    WaitNode m_queues[static_cast<int>(Queue::Count)];
    WaitNode m_sweeping;
};
} // namespace Engine
