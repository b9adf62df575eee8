/*
 * Runs a redis-server child process in a temporary folder and pings it until it answers. The
 * constructor returns by one of three ways: the binary is missing, a PING was answered, or the
 * wait ended without an answer.
 */
#include "Support/TemporaryRedis.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "Server/RedisConnection.h"
#include "Support/ServerProcess.h"

namespace TestSupport
{
TemporaryRedis::TemporaryRedis() : m_folder("zarnith-redis-")
{
    const char* binary = "/usr/bin/redis-server";
    if (!std::filesystem::exists(binary))
    {
        m_problem = "no /usr/bin/redis-server (scripts/bootstrap installs it)";
        return;
    }
    m_port = FreeLoopbackPort();
    // The header declares this member after the folder, so it is destroyed first and the folder
    // outlives it.
    m_server = std::make_unique<BackgroundProcess>(
        std::vector<std::string>{binary, "--port", std::to_string(m_port), "--bind", "127.0.0.1", "--save", "", "--appendonly",
                                 "no", "--dir", m_folder.Path().string(), "--protected-mode", "no"},
        m_folder.Path() / "log");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A server that exits early ends the wait at once instead of using up the ten seconds.
    while (std::chrono::steady_clock::now() < deadline && m_server->Running())
    {
        try
        {
            Zarnith::Server::RedisConnection("127.0.0.1", m_port).Run({"PING"});
            m_url = "redis://127.0.0.1:" + std::to_string(m_port);
            return;
        }
        catch (const Zarnith::Server::RedisError&)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    m_problem = "redis-server did not start: " + m_server->LogTail();
}
} // namespace TestSupport
