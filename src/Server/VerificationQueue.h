#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "Server/ConnectionPool.h"
#include "Server/IVerifier.h"

namespace Zarnith::Server
{
// The API server's side of the verification queue in PostgreSQL (see VerificationQueueSql.h):
// a submission waits in the queue until a verifier on any machine has answered it.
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
    Verdict Await(std::int64_t id, std::chrono::steady_clock::time_point deadline);

    std::string m_url;
    std::size_t m_longestQueue;
    std::chrono::milliseconds m_longestWait;
    ConnectionPool<Session> m_connections;
};
} // namespace Zarnith::Server
