/*
 * Fetches a short text from a server over TCP within one deadline. Query runs a DaytimeSession on
 * an io_context in the calling thread; the session goes from lookup to connect to repeated reads,
 * with the completion of one step starting the next. QueryInOrder tries server after server, and
 * StartInOrder does the same on a detached thread and posts the result. Failure is reported as the
 * empty string, which is also the result when a server closes without sending anything.
 */
#include "Platform/Net/DaytimeClient.h"

#include <array>
#include <chrono>
#include <thread>

#include <asio.hpp>

#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Moltrask::Net
{
namespace
{
using asio::ip::tcp;

// The asynchronous steps of one query; run by the io_context for at most the deadline.
class DaytimeSession
{
public:
    DaytimeSession(asio::io_context& io, const DaytimeClient::Limits& limits)
        : m_resolver(io), m_socket(io), m_limits(limits)
    {
    }

    // Starts the lookup and returns; the other steps happen in handlers while the io_context runs.
    // The handlers hold a plain this, so the session must still exist whenever one of them runs.
    void Start(const Endpoint& server)
    {
        m_resolver.async_resolve(server.host, std::to_string(server.port),
                                 [this](const asio::error_code& error, const tcp::resolver::results_type& results) {
                                     if (error)
                                         return Fail();
                                     asio::async_connect(m_socket, results,
                                                         [this](const asio::error_code& error, const tcp::endpoint&) {
                                                             if (error)
                                                                 return Fail();
                                                             ReadMore();
                                                         });
                                 });
    }

    bool Finished() const { return m_finished; }
    std::string TakeAnswer() { return m_failed ? std::string() : std::move(m_answer); }
    void Stop()
    {
        // The overload with an error code keeps close from throwing.
        asio::error_code ignored;
        m_resolver.cancel();
        m_socket.close(ignored);
    }

private:
    void ReadMore()
    {
        // The read is limited to what is still allowed: with a limit of 1024 and 1000 bytes held,
        // room is 24, not 512. It is never 0, because Query turns away a limit of 0 and reading
        // goes on only below the limit.
        const std::size_t room = std::min(m_buffer.size(), m_limits.maxBytes - m_answer.size());
        m_socket.async_read_some(asio::buffer(m_buffer.data(), room), [this](const asio::error_code& error, std::size_t count) {
            m_answer.append(m_buffer.data(), count);
            // The server closing the connection is the normal end of an answer. Another error,
            // such as a reset, fails the session and drops the text read so far.
            if (m_answer.size() >= m_limits.maxBytes || error == asio::error::eof)
                return Finish();
            if (error)
                return Fail();
            ReadMore();
        });
    }
    void Finish()
    {
        m_finished = true;
        Stop();
    }
    void Fail()
    {
        // A failure also counts as finished, so Query does not take it for a missed deadline.
        m_failed = true;
        Finish();
    }

    tcp::resolver m_resolver;
    tcp::socket m_socket;
    DaytimeClient::Limits m_limits;
    std::array<char, 512> m_buffer{};
    std::string m_answer;
    bool m_finished = false;
    bool m_failed = false;
};
} // namespace

std::string DaytimeClient::Query(const Endpoint& server, const Limits& limits)
{
    if (limits.maxBytes == 0)
        return std::string();
    // Declared before the session so that it is destroyed after it: the resolver and the socket
    // use this context.
    asio::io_context io;
    DaytimeSession session(io, limits);
    session.Start(server);
    // run_for returns early once no work is left, so a quick answer does not wait out the
    // deadline.
    io.run_for(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(limits.deadlineSeconds)));
    if (!session.Finished())
    {
        // The deadline passed: what came so far does not count.
        session.Stop();
        // restart clears a stopped state, and poll then runs the handlers of cancelled steps that
        // are ready while the session still exists.
        io.restart();
        io.poll();
        return std::string();
    }
    return session.TakeAnswer();
}

std::string DaytimeClient::QueryInOrder(const std::vector<Endpoint>& servers, const Limits& limits)
{
    std::string answer;
    for (const Endpoint& server : servers)
    {
        answer = Query(server, limits);
        if (!answer.empty())
            break;
    }
    return answer;
}

void DaytimeClient::StartInOrder(std::vector<Endpoint> servers, const Limits& limits,
                                 std::shared_ptr<Engine::MainThreadPoster> poster,
                                 std::function<void(const std::string& answer)> onMainThread,
                                 std::shared_ptr<std::atomic<int>> inFlight)
{
    // limits is copied because the caller's object may be gone before the thread reads it. mutable
    // lets the thread move the callback on into the posted function.
    std::thread([servers = std::move(servers), limits, poster = std::move(poster), onMainThread = std::move(onMainThread),
                 inFlight = std::move(inFlight)]() mutable {
        std::string answer = QueryInOrder(servers, limits);
        poster->Post([onMainThread = std::move(onMainThread), answer = std::move(answer)] { onMainThread(answer); });
        if (inFlight)
            --*inFlight;
    }).detach();
}
} // namespace Moltrask::Net
