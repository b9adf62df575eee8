#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "Server/ConnectionPool.h"
#include "Server/IVerifier.h"

namespace Zarnith::Server
{
// The API server's side of the verification queue in PostgreSQL (see VerificationQueueSql.h):
// a submission waits in the queue until a verifier on any machine has answered it. A connection
// of its own hears the verifiers say which replay they answered, so a caller learns its verdict
// at once; it looks anyway now and then, in case a word was lost with a connection.
class VerificationQueue final : public IVerifier
{
public:
    // A replay waits at most `longestWait` for a verifier to take it. Throws StorageError when the
    // database cannot be reached or given the queue's table.
    VerificationQueue(std::string url, std::size_t longestQueue, std::chrono::milliseconds longestWait);
    ~VerificationQueue() override;

    // A Busy verdict when no answer comes in time.
    std::optional<std::future<Verdict>> Submit(std::string replay, std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds LongestAnswer(std::chrono::milliseconds timeout) const override;

private:
    struct Session; // an open connection
    class Answered; // what the listening connection hears
    Verdict Await(std::int64_t id, std::chrono::steady_clock::time_point deadline);
    // Hears the verifiers until the queue goes.
    void Listen();
    void Heard(std::int64_t id);

    std::string m_url;
    std::size_t m_longestQueue;
    std::chrono::milliseconds m_longestWait;
    ConnectionPool<Session> m_connections;
    std::mutex m_mutex;
    std::condition_variable m_heard;
    std::set<std::int64_t> m_waiting;  // replays whose callers wait here
    std::set<std::int64_t> m_answered; // of those, the ones a verifier has answered
    std::atomic<bool> m_stopping{false};
    std::thread m_listener;
};
} // namespace Zarnith::Server
