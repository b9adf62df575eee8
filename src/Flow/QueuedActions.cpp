#include "Flow/QueuedActions.h"

#include <exception>

#include "Common/SettledTask.h"
#include "Platform/Engine/Debug.h"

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

// An action that cannot even start is logged like one whose operation fails.
Engine::Task<> Start(const QueuedActions::Action& action)
{
    try
    {
        return action();
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogException(error);
        return {};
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
        co_await Moltrask::Settled(m_lifetime.Token(), Start(action));
}
} // namespace Zarnith
