/*
 * Lets a task wait for a daytime answer without blocking the main thread. On suspension the node
 * parks itself with the scheduler, enters itself in a small shared block and starts the query; the
 * callback posted to the main thread stores the answer and wakes the task. Node and callback both
 * own the block, so it can outlive the node and tell the callback whether anyone is still waiting.
 * A node serves one wait, since suspending moves its server list away.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/Engine/Tasks/TaskScheduler.h"
#include "Platform/Net/DaytimeClient.h"
#include "Platform/Net/PendingRequests.h"

namespace Moltrask::Net
{
// co_await DaytimeWait(servers, limits): asks the servers in order off the main thread and
// resumes with the first answer (empty when none answered). A task dropped meanwhile is never
// resumed; the answer then goes nowhere.
class DaytimeWait final : public Engine::WaitNode
{
public:
    DaytimeWait(std::vector<Endpoint> servers, const DaytimeClient::Limits& limits)
        : m_servers(std::move(servers)), m_limits(limits)
    {
    }
    // A callback that arrives later finds null and does nothing, instead of writing to a destroyed
    // node.
    ~DaytimeWait() override { m_shared->waiter = nullptr; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        Engine::TaskScheduler::Current().Park(*this, Engine::TaskScheduler::Queue::Signalled);
        m_shared->waiter = this;
        Engine::Application& application = Engine::Application::Current();
        PendingRequests& pending = application.GetService<PendingRequests>();
        // Counted before the query starts, so there is no moment when a request is under way but
        // not counted. If the task is dropped, destroying the node releases the count.
        m_pending.emplace(pending.Begin());
        DaytimeClient::StartInOrder(std::move(m_servers), m_limits,
                                    application.GetService<Engine::MainThreadDispatcher>().Poster(),
                                    [shared = m_shared](const std::string& answer) {
                                        if (DaytimeWait* waiter = shared->waiter)
                                        {
                                            waiter->m_answer = answer;
                                            // Released before Wake, so this request no longer
                                            // counts as pending when the task goes on.
                                            waiter->m_pending.reset();
                                            waiter->Wake();
                                        }
                                    },
                                    pending.BeginOffThread());
    }
    std::string await_resume() { return std::move(m_answer); }

private:
    struct Shared
    {
        DaytimeWait* waiter = nullptr; // main thread only
    };

    std::vector<Endpoint> m_servers;
    DaytimeClient::Limits m_limits;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::optional<PendingRequests::Scope> m_pending;
    std::string m_answer;
};
} // namespace Moltrask::Net
