/*
 * Hands writes from the submitting thread to a worker through a single waiting slot, guarded by
 * one mutex. The worker empties the slot, writes without the lock and files an outcome under the
 * write's ticket. One condition variable serves both the worker and WaitUntilIdle, so changes wake
 * all waiters.
 */
#include "Persistence/BackgroundWriter.h"

namespace Moltrask::Persistence
{
BackgroundWriter::BackgroundWriter() : m_thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::uint64_t BackgroundWriter::Submit(Write write)
{
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(m_mutex);
        ticket = ++m_lastTicket;
        // Replaces whatever waits: with ticket 1 being written and 2 waiting, submitting 3 drops
        // 2, and only 1 and 3 get outcomes.
        m_waiting.emplace(ticket, std::move(write));
    }
    m_changed.notify_all();
    return ticket;
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_outcomes, {});
}

void BackgroundWriter::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

void BackgroundWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        // A write that waits is still done when stopping: quitting must not lose it.
        m_changed.wait(lock, [this] { return m_waiting || m_stopping; });
        if (!m_waiting)
            return;
        auto [ticket, write] = std::move(*m_waiting);
        m_waiting.reset();
        // Set under the same lock that empties the slot, so WaitUntilIdle can't see a moment with
        // neither flag up.
        m_writing = true;
        lock.unlock();
        // Failures must come back as text: an exception leaving this thread would end the program.
        std::string error = write();
        lock.lock();
        m_writing = false;
        m_outcomes.push_back(Outcome{ticket, std::move(error)});
        m_changed.notify_all();
    }
}
} // namespace Moltrask::Persistence
