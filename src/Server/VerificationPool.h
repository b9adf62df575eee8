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

#include <nlohmann/json.hpp>

namespace Zarnith::Server
{
struct Verdict
{
    enum class Status
    {
        Matches,
        Mismatch,
        Damaged,
        OtherVersion,
        Failed, // the verifier crashed or took too long
        Busy    // it waited in the queue for longer than it may
    };
    Status status = Status::Failed;
    std::string message;
    nlohmann::ordered_json report;
};

// Verifies replays on a fixed number of worker threads, each with a verifier process of its
// own, so submissions run side by side and never hold up the threads that serve reads.
class VerificationPool
{
public:
    // A replay waits at most `longestWait` for a worker.
    VerificationPool(std::filesystem::path executable, int workers, std::size_t longestQueue,
                     std::chrono::milliseconds longestWait);
    ~VerificationPool();
    VerificationPool(const VerificationPool&) = delete;
    VerificationPool& operator=(const VerificationPool&) = delete;

    // None when the queue is full: the caller answers "busy". The verifier gets `timeout` for it.
    std::optional<std::future<Verdict>> Submit(std::string replay, std::chrono::milliseconds timeout);
    // How long a caller may wait for the verdict of a replay given `timeout`.
    std::chrono::milliseconds LongestAnswer(std::chrono::milliseconds timeout) const;

private:
    struct Job
    {
        std::string replay;
        std::chrono::milliseconds timeout{0};
        std::chrono::steady_clock::time_point startBy;
        std::promise<Verdict> verdict;
    };
    void Work();
    static Verdict Read(const std::optional<std::string>& answer);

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
