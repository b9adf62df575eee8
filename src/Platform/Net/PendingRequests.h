#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Platform/Engine/Application.h"

namespace Moltrask::Net
{
// Counts the requests to outside services that have started and not yet delivered their answer
// to the main thread. A headless run waits for none to be left before it reports. Main thread.
class PendingRequests final : public Engine::ApplicationService
{
public:
    explicit PendingRequests(Engine::Application&) {}

    // Held while one request is under way; it may outlive the application safely.
    class Scope
    {
    public:
        explicit Scope(std::shared_ptr<int> count) : m_count(std::move(count)) { ++*m_count; }
        ~Scope()
        {
            if (m_count)
                --*m_count;
        }
        Scope(Scope&& other) noexcept = default;
        Scope& operator=(Scope&&) = delete;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<int> m_count;
    };

    int Count() const { return *m_count; }
    Scope Begin() { return Scope(m_count); }
    // Begin on the current application's counter.
    static Scope BeginOnCurrent() { return Engine::Application::Current().GetService<PendingRequests>().Begin(); }

    // Work on other threads whose answer has not been posted to the main thread yet: the thread
    // counts itself down once it has posted. Any thread.
    std::shared_ptr<std::atomic<int>> BeginOffThread()
    {
        ++*m_offThread;
        return m_offThread;
    }
    int OffThreadCount() const { return *m_offThread; }
    // Holds the calling (main) thread until every answer of other threads has been posted, or the
    // time is up: a headless run's clock then stands still while the network answers.
    bool WaitForOffThread(std::chrono::milliseconds limit) const
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (*m_offThread > 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return *m_offThread == 0;
    }

private:
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
    std::shared_ptr<std::atomic<int>> m_offThread = std::make_shared<std::atomic<int>>(0);
};
} // namespace Moltrask::Net
