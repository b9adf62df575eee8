#pragma once
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace Zarnith::Server
{
// `zarnith-server --role verifier`: verifies what API servers queue in PostgreSQL (see
// VerificationQueueSql.h), on `workers` threads, each with a verifier process and a database
// connection of its own. More verifiers, on any machines, verify more runs at once.
class QueueVerifier
{
public:
    QueueVerifier(std::string url, std::filesystem::path executable, int workers);
    ~QueueVerifier();
    QueueVerifier(const QueueVerifier&) = delete;
    QueueVerifier& operator=(const QueueVerifier&) = delete;

    // Lets every worker finish the replay it holds, then returns.
    void Stop();

private:
    void Work(bool forgets);

    std::string m_url;
    std::filesystem::path m_executable;
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_threads;
};
} // namespace Zarnith::Server
