#pragma once
#include <functional>
#include <vector>

#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Zarnith
{
// Questions other services want asked at the end of a run (the data consent after a record),
// run one after another by the game-over sequence.
class QueuedActions
{
public:
    using Action = std::function<Engine::Task<>()>;

    ~QueuedActions() { m_lifetime.End(); }

    void EnqueueAction(Action action) { m_tasks.push_back(std::move(action)); }
    std::size_t Count() const { return m_tasks.size(); }
    bool IsExecuting() const { return m_executing; }

    // Runs the actions queued so far, each awaited to its end, and forgets them; an action queued
    // meanwhile waits for the next call. Completes at once while another execution runs. An action
    // that throws, or whose operation fails or is dropped, is logged and the next one runs.
    Engine::Task<> Execute();

    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

private:
    std::vector<Action> m_tasks;
    bool m_executing = false;
    Engine::Lifetime m_lifetime;
};
} // namespace Zarnith
