#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace Zarnith::Server
{
// The server's front door. It accepts the clients' connections (TCP_NODELAY on each) and hands
// the HTTP server behind it only whole requests read within their limits: the head within a few seconds and capped in size and lines (431), the body at a
// minimum rate and never read past its cap, chunked or not (413), the answer written within a
// deadline. A client sending one byte a second holds its own connection for seconds, never a
// handler. The client's address goes along in kClientHeader, which no client can set. HTTP/1.1
// connections are kept unless the client says "close", HTTP/1.0 ones when it says "keep-alive".
// A connection's thread waits a while for the next one when it ends, so that clients that connect
// for each request do not pay for a new thread each time.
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

    // The HTTP server behind the gate: a whole HTTP/1.1 request (its body announced by a
    // Content-Length) in, the whole answer out; empty when it cannot answer.
    using Answerer = std::function<std::string(const std::string& request)>;

    RequestGate(Limits limits, Answerer answer);
    ~RequestGate();
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Binds the address; answers the port taken, or -1.
    int Bind(const std::string& host, int port);
    // Accepts until Stop; false when accepting failed before.
    bool Serve();
    // Stops accepting and shuts every client's connection; they end once their requests have.
    void Stop();

    // Serves one client's connection until it ends, as each accepted connection is served.
    static void Converse(const Limits& limits, const Answerer& answer, int client, std::string address);

private:
    class Connection;
    struct Accepted
    {
        int client;
        std::string address;
    };
    // A connection's thread: serves it, then the next accepted one while any comes in time.
    void Handle(Accepted accepted);

    Limits m_limits;
    Answerer m_answer;
    int m_listener = -1;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_accepted; // a connection waits for an idle thread, or Stop
    std::condition_variable m_ended;    // a thread ended
    std::set<int> m_clients;
    std::deque<Accepted> m_waiting; // accepted, for an idle thread to take
    std::size_t m_idleThreads = 0;
    std::size_t m_threads = 0;
};
} // namespace Zarnith::Server
