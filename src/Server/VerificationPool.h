#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Server/IVerifier.h"

namespace Zarnith::Server
{
// Verifies replays on a fixed number of worker threads, each with a verifier process of its
// own, so submissions run side by side and never hold up the threads that serve reads.
class VerificationPool final : public IVerifier
{
public:
    // A replay waits at most `longestWait` for a worker.
    VerificationPool(std::filesystem::path executable, int workers, std::size_t longestQueue,
                     std::chrono::milliseconds longestWait);
    ~VerificationPool();
    VerificationPool(const VerificationPool&) = delete;
    VerificationPool& operator=(const VerificationPool&) = delete;

    std::optional<std::future<Verdict>> Submit(std::string replay, std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds LongestAnswer(std::chrono::milliseconds timeout) const override;

    // A verifier process's answer as a verdict; none: it stopped before it answered.
    static Verdict Read(const std::optional<std::string>& answer);

private:
    struct Job
    {
        std::string replay;
        std::chrono::milliseconds timeout{0};
        std::chrono::steady_clock::time_point startBy;
        std::promise<Verdict> verdict;
    };
    void Work();

    std::filesystem::path m_executable;
    std::size_t m_longestQueue;
    std::chrono::milliseconds m_longestWait;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
} // namespace Zarnith::Server
