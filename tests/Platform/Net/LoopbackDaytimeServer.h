#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include <asio.hpp>

namespace TestSupport
{
// A daytime server on 127.0.0.1 for one test, on a port of its own. Each connection gets the
// behaviour it was made with; the server stops (and its thread ends) with the object.
class LoopbackDaytimeServer
{
public:
    enum class Behaviour
    {
        Answer, // sends the text, then closes
        Silent, // accepts and sends nothing until the client gives up
        Flood,  // sends without end until the client closes
    };

    explicit LoopbackDaytimeServer(std::string answer, Behaviour behaviour = Behaviour::Answer)
        : m_answer(std::move(answer)), m_behaviour(behaviour),
          m_acceptor(m_io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackDaytimeServer()
    {
        m_stopping = true;
        // Wakes the blocking accept; the loop then sees it should stop.
        asio::io_context io;
        asio::ip::tcp::socket wake(io);
        asio::error_code ignored;
        wake.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), Port()), ignored);
        m_thread.join();
    }
    LoopbackDaytimeServer(const LoopbackDaytimeServer&) = delete;
    LoopbackDaytimeServer& operator=(const LoopbackDaytimeServer&) = delete;

    std::uint16_t Port() const { return m_acceptor.local_endpoint().port(); }
    std::string Address() const { return "127.0.0.1:" + std::to_string(Port()); }
    int Connections() const { return m_connections; }

    // A loopback port with nobody listening: connecting to it is refused.
    static std::uint16_t RefusingPort()
    {
        asio::io_context io;
        asio::ip::tcp::acceptor probe(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        const std::uint16_t port = probe.local_endpoint().port();
        probe.close();
        return port;
    }

private:
    void Serve()
    {
        // Connections are served one after the other on this thread; tests open few.
        while (!m_stopping)
        {
            asio::ip::tcp::socket socket(m_io);
            asio::error_code error;
            m_acceptor.accept(socket, error);
            if (error || m_stopping)
                return;
            ++m_connections;
            if (m_behaviour == Behaviour::Answer)
                asio::write(socket, asio::buffer(m_answer), error);
            else if (m_behaviour == Behaviour::Flood)
            {
                const std::string chunk(4096, 'x');
                while (!m_stopping && !error)
                    asio::write(socket, asio::buffer(chunk), error);
            }
            else
            {
                char byte = 0;
                socket.read_some(asio::buffer(&byte, 1), error); // until the client closes
            }
            socket.close(error);
        }
    }

    std::string m_answer;
    Behaviour m_behaviour;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};
} // namespace TestSupport
