#include "Services/QueuedActions.h"

#include <exception>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tasks/FrameWaits.h"

namespace Zarnith
{
namespace
{
// Ends the execution however its coroutine ends, dropped included, so the queue never wedges.
struct ExecutingFlag
{
    Engine::LifetimeToken owner;
    bool* executing;
    ~ExecutingFlag()
    {
        if (owner.IsAlive())
            *executing = false;
    }
};

// Waits for one action's operation without sharing its fate: a failed or dropped operation
// must not end the whole execution.
Engine::Task<> RunOne(const QueuedActions::Action& action)
{
    Engine::Task<> operation;
    try
    {
        operation = action();
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogException(error);
        co_return;
    }
    while (operation.IsValid() && !operation.IsCompleted() && !operation.IsDropped())
        co_await Engine::NextFrame();
    if (!operation.IsCompleted())
        co_return;
    try
    {
        operation.Result();
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogException(error);
    }
}
} // namespace

Engine::Task<> QueuedActions::Execute()
{
    if (m_executing)
        co_return;
    m_executing = true;
    ExecutingFlag flag{m_lifetime.Token(), &m_executing};
    // Taken out first: what the actions queue meanwhile is kept for the next game over.
    std::vector<Action> actions = std::move(m_tasks);
    m_tasks.clear();
    for (const Action& action : actions)
        co_await RunOne(action);
}
} // namespace Zarnith
