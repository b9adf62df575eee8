/*
 * Accepts connections on the thread that calls Serve and gives each to a detached thread, which
 * reads one whole request at a time, hands it to the answerer as a rebuilt HTTP/1.1 request and
 * writes back the answer with its connection fields rewritten. Bind has to succeed before Serve,
 * which then runs until Stop or an accept error it cannot wait out. The client set, the waiting
 * queue and the thread counts are shared under m_mutex, so that Stop can shut sockets their
 * threads still use. Bytes read past one request stay in the connection's buffer as the start of
 * the next.
 */
#include "Server/RequestGate.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Server/HttpWhitespace.h"

namespace Zarnith::Server
{
namespace
{
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestChunkLine = 128;
// How long a connection's thread waits for the next connection before it ends.
constexpr std::chrono::seconds kIdleThread{10};

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The gate's own field in lower case, as ParseHead names fields: a client's copy of it is dropped.
const std::string kClientField = Lower(RequestGate::kClientHeader);

// Waits until the socket is ready for `events`; false at the deadline or on an error.
bool Ready(int fd, short events, Clock::time_point deadline)
{
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd waiting{fd, events, 0};
        // Each poll lasts at most a second, which keeps the cast to int in range; a poll that
        // times out goes round to check the deadline again.
        const int ready = poll(&waiting, 1, static_cast<int>(std::min<long long>(left, 1000)));
        // A hang-up or socket error also counts as ready: the recv or send that follows then
        // reports it.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Reads what is there into `buffer`, waiting until the deadline; false at the deadline, the end or an error.
bool Fill(int fd, std::string& buffer, Clock::time_point deadline)
{
    for (;;)
    {
        if (!Ready(fd, POLLIN, deadline))
            return false;
        char block[16 * 1024];
        // MSG_DONTWAIT keeps a false readiness from blocking the thread past the deadline; EAGAIN
        // leads back to the timed wait.
        const ssize_t got = recv(fd, block, sizeof block, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        buffer.append(block, static_cast<std::size_t>(got));
        return true;
    }
}

// Fill for a body. A client that writes its head and its body apart waits (Nagle) for the head's
// acknowledgement before it sends the body, and the kernel would delay that acknowledgement by
// tens of milliseconds: it goes at once instead.
bool FillBody(int fd, std::string& buffer, Clock::time_point deadline)
{
    const int yes = 1;
    // The kernel may leave quick-acknowledgement mode by itself, so the option is set again before
    // each read.
    setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
    return Fill(fd, buffer, deadline);
}

bool WriteAll(int fd, std::string_view data, Clock::time_point deadline)
{
    while (!data.empty())
    {
        if (!Ready(fd, POLLOUT, deadline))
            return false;
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process. A send may take only part of the data; the loop goes on with
        // the rest until the one deadline.
        const ssize_t put = send(fd, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (put <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// A head split into lines. fields and spelled run in parallel, one entry per line at the same
// index, and repeated names keep their own entries; Field answers the first of them.
struct Head
{
    std::string start;                                // the request or status line
    std::vector<std::pair<std::string, std::string>> fields; // names in lower case
    std::vector<std::string> spelled;                        // the names as they came
    std::optional<std::string> Field(const std::string& name) const
    {
        for (const auto& [key, value] : fields)
            if (key == name)
                return value;
        return std::nullopt;
    }
};

// Splits a head (without its blank line); none when a line is no "name: value".
std::optional<Head> ParseHead(const std::string& text)
{
    Head head;
    std::size_t at = 0;
    bool first = true;
    // The last line has no line break, so its end is the text's size and the step of two carries
    // `at` past it. "GET / HTTP/1.1", a break and "Host: a" are 23 characters: the lines start at
    // 0 and 16, then `at` is 25 and the loop ends.
    while (at <= text.size())
    {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (first)
        {
            head.start = line;
            first = false;
            continue;
        }
        const std::size_t colon = line.find(':');
        // A line that starts with a space or tab would be an old-style continuation of the one
        // before; it is refused, not joined.
        if (colon == 0 || colon == std::string::npos || line.front() == ' ' || line.front() == '\t')
            return std::nullopt;
        const std::string name = line.substr(0, colon);
        // "Content-Length : 5" is refused here, so that no name reaches the field comparisons with
        // a blank inside it.
        if (name.find_first_of(" \t") != std::string::npos)
            return std::nullopt;
        head.fields.emplace_back(Lower(name), std::string(TrimHttpWhitespace(std::string_view(line).substr(colon + 1))));
        head.spelled.push_back(name);
    }
    return head;
}

std::optional<std::size_t> Length(const std::string& text)
{
    // Eighteen digits always fit the 64 bits of stoull, so it cannot throw for range. The digit
    // check also keeps out the signs and leading blanks stoull would accept.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::size_t>(std::stoull(text));
}

const char* Reason(int status)
{
    switch (status)
    {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    default: return "Service Unavailable";
    }
}

std::string Refusal(int status, const std::string& message)
{
    // The JSON library escapes the quotes that some messages contain.
    const std::string body = nlohmann::json{{"error", message}}.dump();
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + (status == 503 ? "Retry-After: 5\r\n" : "") + "\r\n" + body;
}
} // namespace

// One client's connection, request after request, each read whole before it goes in.
class RequestGate::Connection
{
public:
    Connection(const Limits& limits, const Answerer& answer, int client, std::string address)
        : m_limits(limits), m_answer(answer), m_client(client), m_address(std::move(address))
    {
    }

    void Serve()
    {
        while (ServeOne())
        {
        }
    }

private:
    // A refusal ends the connection: what follows in it cannot be trusted to be a request.
    bool Refuse(int status, const std::string& message)
    {
        // The write's result does not matter, since the connection ends either way.
        WriteAll(m_client, Refusal(status, message), Clock::now() + m_limits.write);
        return false;
    }

    // Answers true only when the connection may carry another request. The buffer may already hold
    // that request, in part or whole, from the last read.
    bool ServeOne()
    {
        // One deadline covers the whole head, set before the first byte, so the idle wait on a
        // kept connection counts against it too.
        const Clock::time_point headBy = Clock::now() + m_limits.head;
        std::size_t end;
        while ((end = m_buffer.find("\r\n\r\n")) == std::string::npos)
        {
            if (m_buffer.size() > m_limits.headBytes)
                return Refuse(431, "the request's head is larger than " + std::to_string(m_limits.headBytes) + " bytes");
            // A client that sent nothing of a new request is let go without an answer; one that
            // stopped partway through a head gets a 408.
            if (!Fill(m_client, m_buffer, headBy))
                return m_buffer.empty() ? false : Refuse(408, "the request's head did not come in time");
        }
        // The loop ends as soon as the blank line is there, even when the last read took the head
        // past the limit: with 16000 bytes held, one more block can put the end at 20000.
        if (end > m_limits.headBytes)
            return Refuse(431, "the request's head is larger than " + std::to_string(m_limits.headBytes) + " bytes");
        const std::optional<Head> head = ParseHead(m_buffer.substr(0, end));
        m_buffer.erase(0, end + 4);
        if (!head)
            return Refuse(400, "a header line is no \"name: value\"");
        if (head->fields.size() > m_limits.headLines)
            return Refuse(431, "the request has more than " + std::to_string(m_limits.headLines) + " header lines");
        const std::size_t space = head->start.find(' ');
        const std::size_t last = head->start.rfind(' ');
        // The first and last spaces must differ, so "GET /" with its single space is refused.
        if (space == std::string::npos || last == space || head->start.substr(last + 1).rfind("HTTP/1.", 0) != 0)
            return Refuse(400, "the request line is no \"METHOD TARGET HTTP/1.x\"");
        const std::string version = head->start.substr(last + 1);
        const std::string connection = Lower(head->Field("connection").value_or(""));
        const bool keepAlive = version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";

        std::string body;
        if (!ReadBody(*head, body))
            return false;
        // The version is replaced by HTTP/1.1 whatever the client spoke; its own version only
        // decides how the connection is kept.
        std::string request = head->start.substr(0, last) + " HTTP/1.1\r\n";
        // The fields that describe this connection or the body's framing stay behind: the body
        // goes on unchunked under one Content-Length counted here, so chunks of 5 and 3 bytes
        // become a length of 8. Expect is dropped because ReadBody has already answered it.
        for (const auto& [name, value] : head->fields)
            if (name != "connection" && name != "keep-alive" && name != "transfer-encoding" && name != "content-length" &&
                name != "expect" && name != kClientField)
                request += name + ": " + value + "\r\n";
        request += std::string(kClientHeader) + ": " + m_address + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        request += body;
        std::string answer;
        // HTTP/1.1 keeps a connection by default, so nothing is said then; an HTTP/1.0 client has
        // to be told "keep-alive".
        if (!Forward(request, keepAlive ? (version == "HTTP/1.1" ? "" : "keep-alive") : "close", answer))
            return Refuse(503, "the server cannot answer now; try again later");
        return WriteAll(m_client, answer, Clock::now() + m_limits.write) && keepAlive;
    }

    // Reads the body the head announces into `body`; false (answered) when it breaks a limit.
    bool ReadBody(const Head& head, std::string& body)
    {
        const std::optional<std::string> encoding = head.Field("transfer-encoding");
        const std::optional<std::string> length = head.Field("content-length");
        // With both fields, two readers could disagree on where the body ends and the next request
        // begins.
        if (encoding && length)
            return Refuse(400, "a request has a Content-Length or a Transfer-Encoding, not both");
        // The whole value is compared, so a list such as "gzip, chunked" is refused as well.
        if (encoding && Lower(*encoding) != "chunked")
            return Refuse(501, "the only transfer encoding taken is chunked");
        std::size_t announced = 0;
        if (length)
        {
            const std::optional<std::size_t> bytes = Length(*length);
            if (!bytes)
                return Refuse(400, "Content-Length must be a number");
            // Checked before the 100 Continue below, so a client that waits for it learns of the
            // refusal without sending its body.
            if (*bytes > m_limits.bodyBytes)
                return Refuse(413, "the body is larger than this server accepts");
            announced = *bytes;
        }
        if (Lower(head.Field("expect").value_or("")) == "100-continue" &&
            !WriteAll(m_client, "HTTP/1.1 100 Continue\r\n\r\n", Clock::now() + m_limits.write))
            return false;
        const Clock::time_point start = Clock::now();
        // The body may take the head's time and then its bytes at the minimum rate.
        const auto deadline = [&](std::size_t bytes) {
            // With the default limits a body of 1 MiB gets 5 s plus 1048576 / 16384 = 64 s. The
            // max keeps a rate of zero from dividing by zero.
            return start + m_limits.head + std::chrono::milliseconds(bytes * 1000 / std::max<std::size_t>(1, m_limits.bodyBytesPerSecond));
        };
        if (!encoding)
        {
            // Part or all of the body may have come with the head; what lies past the announced
            // length stays in the buffer for the next request.
            while (m_buffer.size() < announced)
                if (!FillBody(m_client, m_buffer, deadline(announced)))
                    return Refuse(408, "the body did not come at " + std::to_string(m_limits.bodyBytesPerSecond) + " bytes a second");
            body = m_buffer.substr(0, announced);
            m_buffer.erase(0, announced);
            return true;
        }
        // One round per chunk: its size line, its bytes, its line break. The deadlines all count
        // from the same start and grow only with the bytes, so splitting a body into many small
        // chunks gains no time.
        for (;;)
        {
            std::size_t end;
            while ((end = m_buffer.find("\r\n")) == std::string::npos)
            {
                if (m_buffer.size() > kLongestChunkLine)
                    return Refuse(400, "a chunk's size line is too long");
                if (!FillBody(m_client, m_buffer, deadline(body.size())))
                    return Refuse(408, "the body did not come in time");
            }
            // An extension after the size is cut off: "1a;x=y" gives "1a", 26 bytes. The first
            // semicolon may lie in the data beyond this line, hence the smaller of the two
            // positions; npos, when there is none, is the largest value.
            const std::string line = m_buffer.substr(0, std::min(end, m_buffer.find(';')));
            m_buffer.erase(0, end + 2);
            // Eight digits at most keep the size within 32 bits, which stoul always holds; the
            // character check refuses the sign or "0x" it would accept.
            if (line.empty() || line.size() > 8 || line.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return Refuse(400, "a chunk's size must be hexadecimal");
            const std::size_t size = std::stoul(line, nullptr, 16);
            if (size == 0)
                break;
            // Checked on the announced size, before the chunk's bytes are waited for.
            if (body.size() + size > m_limits.bodyBytes)
                return Refuse(413, "the body is larger than this server accepts");
            // The two extra bytes are the line break that has to follow the chunk's data.
            while (m_buffer.size() < size + 2)
                if (!FillBody(m_client, m_buffer, deadline(body.size() + size)))
                    return Refuse(408, "the body did not come in time");
            if (m_buffer.compare(size, 2, "\r\n") != 0)
                return Refuse(400, "a chunk does not end where its size says");
            body.append(m_buffer, 0, size);
            m_buffer.erase(0, size + 2);
        }
        // Trailers, which nothing here reads, up to the blank line.
        std::size_t end;
        // A line break at the very start is the blank line that ends the body. Without trailers it
        // follows the zero chunk's line directly, so the loop body need not find any line to drop.
        while ((end = m_buffer.find("\r\n")) != 0)
        {
            if (end != std::string::npos)
            {
                m_buffer.erase(0, end + 2);
                continue;
            }
            if (m_buffer.size() > m_limits.headBytes)
                return Refuse(431, "the trailers are too large");
            if (!FillBody(m_client, m_buffer, deadline(body.size())))
                return Refuse(408, "the body did not come in time");
        }
        m_buffer.erase(0, 2);
        return true;
    }

    // The HTTP server's answer to the request, its head rewritten for this connection: its own
    // Connection field, if any, is `connection`.
    bool Forward(const std::string& request, const std::string& connection, std::string& answer)
    {
        const std::string inner = m_answer(request);
        const std::size_t end = inner.find("\r\n\r\n");
        // An empty answer has no blank line, so it yields no head and the caller sends a 503.
        const std::optional<Head> head = end == std::string::npos ? std::nullopt : ParseHead(inner.substr(0, end));
        if (!head)
            return false;
        answer = head->start + "\r\n";
        // Some clients find the length only under its usual spelling.
        for (std::size_t i = 0; i < head->fields.size(); ++i)
            if (const auto& [name, value] = head->fields[i]; name != "connection" && name != "keep-alive")
                answer += head->spelled[i] + ": " + value + "\r\n";
        // On a kept connection the client needs the length to know where the answer ends: 150
        // bytes with the blank line found at 96 leave a body of 50.
        if (!head->Field("content-length"))
            answer += "Content-Length: " + std::to_string(inner.size() - end - 4) + "\r\n";
        if (!connection.empty())
            answer += "Connection: " + connection + "\r\n";
        // Starts at the second of the two line breaks, which closes the rewritten head, and takes
        // the body along.
        answer.append(inner, end + 2);
        return true;
    }

    // Both are references, so whoever calls Converse has to keep them alive until it returns.
    const Limits& m_limits;
    const Answerer& m_answer;
    int m_client;
    std::string m_address;
    std::string m_buffer;
};

RequestGate::RequestGate(Limits limits, Answerer answer) : m_limits(limits), m_answer(std::move(answer)) {}

// Waits for the connection threads only. The thread in Serve is not among those counted, so Serve
// must have returned before the gate is destroyed.
RequestGate::~RequestGate()
{
    Stop();
    // The connections end once their sockets are shut and their requests answered; their
    // threads use this gate until they end.
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_threads == 0; });
    if (m_listener >= 0)
        close(m_listener);
}

int RequestGate::Bind(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    // The host may resolve to several addresses; the first that can be both bound and listened on
    // is kept.
    for (addrinfo* candidate = found; candidate != nullptr && m_listener < 0; candidate = candidate->ai_next)
    {
        const int fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC, candidate->ai_protocol);
        if (fd < 0)
            continue;
        const int yes = 1;
        // Lets a restarted server bind its port while old connections on it still linger in
        // TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 && listen(fd, 512) == 0)
            m_listener = fd;
        else
            close(fd);
    }
    freeaddrinfo(found);
    if (m_listener < 0)
        return -1;
    // For port 0 the kernel picks a free one, so the port is read back from the socket.
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

bool RequestGate::Serve()
{
    while (!m_stopping)
    {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int client = accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (client < 0)
        {
            if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE)
            {
                // When descriptors run out, the pending connection stays queued and accept would
                // fail again at once; the pause keeps this from spinning.
                if (errno == EMFILE || errno == ENFILE)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            break;
        }
        // Answers go out at once, not after the client's delayed acknowledgement.
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        char text[INET6_ADDRSTRLEN] = "";
        if (peer.ss_family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr, text, sizeof text);
        else
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
        std::unique_lock lock(m_mutex);
        // Stop sets its flag under this same mutex, so a client is either in the set when Stop
        // shuts them all or closed here.
        if (m_clients.size() >= m_limits.connections || m_stopping)
        {
            close(client);
            continue;
        }
        m_clients.insert(client);
        // Each waiting connection already has a claim on an idle thread that may not have woken
        // yet. With two idle and two waiting, a third connection therefore needs a new thread.
        if (m_idleThreads > m_waiting.size())
        {
            m_waiting.push_back(Accepted{client, text});
            m_accepted.notify_one();
            continue;
        }
        // Counted before the thread starts, so the destructor cannot see zero while one is on its
        // way.
        ++m_threads;
        lock.unlock();
        std::thread([this, accepted = Accepted{client, text}]() mutable { Handle(std::move(accepted)); }).detach();
    }
    return m_stopping;
}

void RequestGate::Converse(const Limits& limits, const Answerer& answer, int client, std::string address)
{
    // Leaves the socket open: closing it is up to the caller, as Handle does.
    Connection(limits, answer, client, std::move(address)).Serve();
}

void RequestGate::Handle(Accepted accepted)
{
    for (;;)
    {
        Converse(m_limits, m_answer, accepted.client, std::move(accepted.address));
        std::unique_lock lock(m_mutex);
        // Removed and closed under one lock: once closed, the number can be given to another
        // socket, and Stop must not shut that one by mistake.
        m_clients.erase(accepted.client);
        close(accepted.client);
        ++m_idleThreads;
        // A connection still waiting at Stop is taken all the same; its socket is already shut, so
        // serving it ends soon and the descriptor gets closed.
        const bool next = m_accepted.wait_for(lock, kIdleThread, [this] { return !m_waiting.empty() || m_stopping; }) &&
                          !m_waiting.empty();
        --m_idleThreads;
        if (!next)
        {
            --m_threads;
            // Notified with the lock held: the destructor cannot go on until it is released, so
            // m_ended still exists here.
            m_ended.notify_all();
            return;
        }
        accepted = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
}

void RequestGate::Stop()
{
    std::lock_guard lock(m_mutex);
    // Only the first call acts, so the destructor may call Stop again after the owner has.
    if (m_stopping.exchange(true))
        return;
    if (m_listener >= 0)
        shutdown(m_listener, SHUT_RDWR);
    // Shut, not closed: a thread waiting on the socket wakes up, while the descriptor stays its
    // own to close.
    for (int client : m_clients)
        shutdown(client, SHUT_RDWR);
    m_accepted.notify_all();
}
} // namespace Zarnith::Server
