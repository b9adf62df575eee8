#pragma once
#include <memory>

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

private:
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};
} // namespace Moltrask::Net
