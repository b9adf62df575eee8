#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace Zarnith::Server
{
// The server's front door. It accepts the clients' connections (TCP_NODELAY on each) and hands
// the HTTP server behind it, over a socket of its own, only whole requests read within their
// limits: the head within a few seconds and capped in size and lines (431), the body at a
// minimum rate and never read past its cap, chunked or not (413), the answer written within a
// deadline. A client sending one byte a second holds its own connection for seconds, never a
// handler. The client's address goes along in kClientHeader, which no client can set.
class RequestGate
{
public:
    static constexpr const char* kClientHeader = "X-Zarnith-Client";

    struct Limits
    {
        std::chrono::milliseconds head{5000};     // from the first byte (or the last answer) to the end of the head
        std::size_t headBytes = 16 * 1024;
        std::size_t headLines = 64;
        std::size_t bodyBytes = 1u << 20;
        std::size_t bodyBytesPerSecond = 16 * 1024; // after the head's deadline, the body at least this fast
        std::chrono::milliseconds write{10000};   // for a whole answer
        std::size_t connections = 1024;           // at once; more are closed at once
    };

    // `inner` is the HTTP server's socket (AF_UNIX).
    RequestGate(Limits limits, std::filesystem::path inner);
    ~RequestGate();
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Binds the address; answers the port taken, or -1.
    int Bind(const std::string& host, int port);
    // Accepts until Stop.
    void Serve();
    // Stops accepting and shuts every client's connection; they end once their requests have.
    void Stop();

private:
    class Connection;
    void Handle(int client, std::string address);

    Limits m_limits;
    std::filesystem::path m_inner;
    int m_listener = -1;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::set<int> m_clients;
};
} // namespace Zarnith::Server
