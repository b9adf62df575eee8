/*
 * Keeps suspended tasks in circular lists, one per queue, and wakes them from the frame stages. A
 * sweep moves a queue's nodes to a separate list and takes them from there one by one. When a
 * lifetime ends, tasks whose owner is gone are dropped from the queues and from a running sweep
 * alike. The nodes live in the coroutine frames, so resuming or dropping a task can destroy its
 * node.
 */
#include "Platform/Engine/Tasks/TaskScheduler.h"

#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Engine
{
namespace
{
void DropEndedOnCurrent()
{
    // Looked up at each call, so a lifetime that ends with no current application or scheduler is
    // ignored.
    if (Application* application = Application::TryCurrent())
        if (auto* scheduler = application->FindService<TaskScheduler>())
            scheduler->DropEnded();
}
} // namespace

TaskScheduler::TaskScheduler(Application& application) : m_application(application)
{
    application.GetService<MainThreadDispatcher>();
    application.AddListener(FrameStage::NextFrame, *this);
    application.AddListener(FrameStage::EndOfFrame, *this);
    Lifetime::SetEndObserver(&DropEndedOnCurrent);
}

TaskScheduler::~TaskScheduler()
{
    m_application.RemoveListener(FrameStage::NextFrame, *this);
    m_application.RemoveListener(FrameStage::EndOfFrame, *this);
    // Nothing will resume what is parked: drop it, which frees the frames nobody holds.
    auto dropAll = [](WaitNode& head) {
        while (head.IsLinked())
        {
            WaitNode* node = head.Next();
            TaskPromiseBase* waiter = node->Waiter();
            // Unlinked and cleared before Drop, which may destroy the frame that holds the node.
            node->Unlink();
            node->m_waiter = nullptr;
            if (waiter)
                waiter->Drop();
        }
    };
    for (WaitNode& head : m_queues)
        dropAll(head);
    dropAll(m_sweeping);
}

TaskScheduler& TaskScheduler::Current() { return Application::Current().GetService<TaskScheduler>(); }

void TaskScheduler::Park(WaitNode& node, Queue queue) { node.LinkBefore(Head(queue)); }

std::size_t TaskScheduler::ParkedCount() const
{
    std::size_t count = 0;
    for (const WaitNode& head : m_queues)
        for (const WaitNode* node = head.Next(); node != &head; node = node->Next())
            ++count;
    for (const WaitNode* node = m_sweeping.Next(); node != &m_sweeping; node = node->Next())
        ++count;
    return count;
}

void TaskScheduler::DropEnded()
{
    // Dropping destroys frames, which unlinks their nodes: restart the walk after each drop.
    auto dropOne = [](WaitNode& head) {
        for (WaitNode* node = head.Next(); node != &head; node = node->Next())
        {
            TaskPromiseBase* waiter = node->Waiter();
            if (waiter && !waiter->OwnerAlive())
            {
                node->Unlink();
                node->m_waiter = nullptr;
                waiter->Drop();
                return true;
            }
        }
        return false;
    };
    for (WaitNode& head : m_queues)
        while (dropOne(head))
        {
        }
    while (dropOne(m_sweeping))
    {
    }
}

void TaskScheduler::Sweep(Queue queue)
{
    // Work on a detached list: what parks during the sweep waits for the next one.
    WaitNode& head = Head(queue);
    if (!head.IsLinked())
        return;
    // Splices without visiting the nodes: the ring head, A, B becomes head, m_sweeping, A, B, and
    // unlinking head leaves m_sweeping, A, B.
    m_sweeping.LinkBefore(*head.Next());
    head.Unlink();
    const TimeState& time = m_application.GetTime();
    while (m_sweeping.IsLinked())
    {
        WaitNode* node = m_sweeping.Next();
        // Requeued before the check, so a node that is not due simply stays parked, and Wake
        // unlinks the others.
        node->LinkBefore(head);
        // A node without a waiter or with an ended owner is woken too: Wake just unlinks the first
        // and drops the task of the second.
        if (queue == Queue::EndOfFrame || node->IsDue(time) || !node->Waiter() || !node->Waiter()->OwnerAlive())
            node->Wake();
    }
}

void TaskScheduler::OnFrameStage(FrameStage stage)
{
    if (stage == FrameStage::NextFrame)
        Sweep(Queue::NextFrame);
    else if (stage == FrameStage::EndOfFrame)
        Sweep(Queue::EndOfFrame);
}
} // namespace Engine
