#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Moltrask::Persistence
{
// Runs writes on a thread of its own, one at a time, in the order they are handed in. A write
// handed in while an older one still waits replaces it: only the newest state is worth writing.
// The outcomes are collected for the thread that hands the writes in; destroying the writer
// waits for the last write.
class BackgroundWriter
{
public:
    using Write = std::function<std::string()>; // empty on success, else what failed

    struct Outcome
    {
        std::uint64_t ticket = 0;
        std::string error;
    };

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // The ticket of this write; a replaced write never gets an outcome.
    std::uint64_t Submit(Write write);
    // The outcomes finished since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();
    // Returns once nothing waits and nothing is being written.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::pair<std::uint64_t, Write>> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    std::uint64_t m_lastTicket = 0;
    std::vector<Outcome> m_outcomes;
    std::thread m_thread; // last: starts once everything above exists
};
} // namespace Moltrask::Persistence
