/*
 * Drives a running server over loopback sockets to check how it treats slow, oversized, malformed
 * and repeated HTTP requests. RawConnection sends bytes exactly as given, including requests an
 * HTTP library would not produce, and collects what comes back. Each test starts its own Server
 * with its own folder and database, so nothing carries over between tests. The checks rest on the
 * status line, on whether the server closed the connection, and on elapsed time.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ServerProcess.h"

// The gate in front of zarnith-server, attacked as a hostile client would, on loopback.
namespace
{
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Owns one socket. A failed connect leaves m_fd at -1, on which Send returns false, so a test
// notices it through its assertion on Send.
class RawConnection
{
public:
    explicit RawConnection(int port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~RawConnection()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    // The vector of slow connections moves its elements when it grows. Setting the source to -1
    // keeps its destructor from closing the socket that now belongs to the new object.
    RawConnection(RawConnection&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the whole test program. A partial write counts as a failure too.
    bool Send(const std::string& data) { return send(m_fd, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size()); }
    // What the server sends until it closes or the time is up.
    std::string Answer(double seconds, bool* closed = nullptr)
    {
        std::string answer;
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < deadline)
        {
            // Waiting in steps of 50 ms brings the loop back to its deadline, so a silent server
            // holds the caller only about that much longer than asked.
            pollfd waiting{m_fd, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0)
                continue;
            char block[4096];
            const ssize_t got = recv(m_fd, block, sizeof block, 0);
            // Zero is an orderly close and a negative value an error such as a reset; both count
            // as closed. When the time runs out the flag is left untouched, so callers must set it
            // to false first.
            if (got <= 0)
            {
                if (closed != nullptr)
                    *closed = true;
                break;
            }
            answer.append(block, static_cast<std::size_t>(got));
        }
        return answer;
    }
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};

struct Server
{
    // Must stay before process, whose arguments use its path. Members are destroyed in reverse
    // order, so the process goes before its folder.
    Engine::TemporaryFolder folder{"zarnith-gate-test-"};
    TestSupport::ServerProcess process{{"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "1"}};
};
} // namespace

// Slow clients hold only their own connections, for seconds: the head or the body must come in time.
TEST(RequestGate, SlowClientsHoldNobodyElse)
{
    Server server;
    ASSERT_TRUE(server.process.Started()) << server.process.Output();
    const int port = server.process.Port();
    std::vector<RawConnection> slow;
    for (int i = 0; i < 64; ++i)
    {
        slow.emplace_back(port);
        // Half stop inside the head, half inside a body.
        ASSERT_TRUE(slow.back().Send(i % 2 == 0 ? "GET /hea" : "POST /v1/runs HTTP/1.1\r\nHost: x\r\nContent-Length: 900\r\n\r\n{"));
    }
    httplib::Client honest = server.process.Client();
    // A request stuck behind the slow clients fails after three seconds instead of holding up the
    // test.
    honest.set_read_timeout(3, 0);
    double slowest = 0.0;
    for (int i = 0; i < 20; ++i)
    {
        const auto start = Clock::now();
        const auto answer = honest.Get("/health");
        EXPECT_TRUE(answer && answer->status == 200);
        slowest = std::max(slowest, Since(start));
        // The extra bytes complete nothing: after 20 rounds a body has at most 21 of its promised
        // 900 bytes, and a head still has no line end.
        for (RawConnection& connection : slow)
            connection.Send("d");
    }
    EXPECT_LT(slowest, 1.0);
    // Dripping a byte now and then does not keep a connection: it is refused by the deadline.
    const auto start = Clock::now();
    bool closed[2] = {false, false};
    std::string answers[2];
    // Connection 0 stopped inside its head and connection 1 inside its body, so both cases are
    // covered. The two reads share one limit of nine seconds: what the first uses is taken from
    // the second.
    for (int k = 0; k < 2; ++k)
        answers[k] = slow[static_cast<std::size_t>(k)].Answer(9.0 - Since(start), &closed[k]);
    EXPECT_LT(Since(start), 8.5);
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_TRUE(closed[k]) << k;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(answers[k].rfind("HTTP/1.1 408", 0), 0u) << answers[k];
    }
}

TEST(RequestGate, HeadsAndBodiesAreCappedWhileTheyAreRead)
{
    Server server;
    ASSERT_TRUE(server.process.Started()) << server.process.Output();
    const int port = server.process.Port();
    // A hundred short lines come to about 1.4 KB, so this request is refused for their number,
    // while the one with a single 20000-character field is refused for its size.
    std::string manyLines = "GET /health HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 100; ++i)
        manyLines += "X-Line-" + std::to_string(i) + ": 1\r\n";
    const struct
    {
        std::string request;
        const char* status;
    } cases[] = {
        {manyLines + "\r\n", "HTTP/1.1 431"},
        {"GET /health HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n", "HTTP/1.1 431"},
        {"POST /v1/runs HTTP/1.1\r\nHost: x\r\nContent-Length: 104857600\r\n\r\n", "HTTP/1.1 413"},
        {"POST /v1/runs HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 400"},
        {"POST /v1/runs HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "HTTP/1.1 400"},
        {"GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 200"},
        {"HEAD /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 200"}, // a length, no body
        {"GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Zarnith-Client: 6.6.6.6\r\n\r\n", "HTTP/1.1 200"},
    };
    for (const auto& c : cases)
    {
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(c.request));
        // The requests answered with 200 ask for a close, so the read ends when the server hangs
        // up and not after the full two seconds.
        const std::string answer = connection.Answer(2.0);
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << c.request.substr(0, 80) << " -> " << answer.substr(0, 200);
    }

    // A chunked body of 100 MB: refused once it passes the limit, long before the end.
    RawConnection chunked(port);
    ASSERT_TRUE(chunked.Send("POST /v1/runs HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
    // The size is hexadecimal: 0x10000 is 65536 bytes, so 1600 chunks would carry 104857600 bytes,
    // the same length that a request in the table announces up front.
    const std::string chunk = "10000\r\n" + std::string(0x10000, '[') + "\r\n";
    std::size_t sent = 0;
    std::string answer;
    for (int i = 0; i < 1600 && answer.empty(); ++i)
    {
        if (!chunked.Send(chunk))
            break;
        sent += chunk.size();
        answer = chunked.Answer(0.0);
    }
    answer += chunked.Answer(1.0);
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 200);
    // 16 MiB is room for 255 whole chunks of the 1600.
    EXPECT_LT(sent, 16u << 20);
}

// HTTP/1.1 connections are kept unless the client says close; HTTP/1.0 ones only when it asks for
// keep-alive, and the answer says which, with its length under its usual spelling.
TEST(RequestGate, KeepsTheConnectionsHttpKeeps)
{
    Server server;
    ASSERT_TRUE(server.process.Started()) << server.process.Output();
    const struct
    {
        // Whether the second copy of the request is answered as well and the connection is still
        // open after half a second.
        std::string request;
        bool kept;
        const char* says; // the answer's Connection field, if any
    } cases[] = {
        {"GET /health HTTP/1.0\r\n\r\n", false, "Connection: close\r\n"},
        {"GET /health HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", true, "Connection: keep-alive\r\n"},
        {"GET /health HTTP/1.1\r\nHost: x\r\n\r\n", true, nullptr},
        {"GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", false, "Connection: close\r\n"},
    };
    for (const auto& c : cases)
    {
        RawConnection connection(server.process.Port());
        ASSERT_TRUE(connection.Send(c.request + c.request)); // the second right behind the first
        bool closed = false;
        const std::string answers = connection.Answer(0.5, &closed);
        std::size_t count = 0;
        // The status line says HTTP/1.1 even where the request was HTTP/1.0, so one search text
        // serves all four cases.
        for (std::size_t at = answers.find("HTTP/1.1 200 "); at != std::string::npos; at = answers.find("HTTP/1.1 200 ", at + 1))
            ++count;
        EXPECT_EQ(count, c.kept ? 2u : 1u) << c.request << " -> " << answers;
        EXPECT_EQ(closed, !c.kept) << c.request;
        EXPECT_NE(answers.find("\r\nContent-Length: "), std::string::npos) << answers;
        if (c.says != nullptr)
            EXPECT_NE(answers.find(c.says), std::string::npos) << c.request << " -> " << answers;
        else
            EXPECT_EQ(answers.find("\r\nConnection:"), std::string::npos) << answers;
    }
}
