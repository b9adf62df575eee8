#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace httplib
{
class Client;
}

namespace TestSupport
{
// zarnith-server of this build on a free loopback port, stopped (SIGTERM, then waited for) when
// this goes.
class ServerProcess
{
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return m_port > 0; }
    int Port() const { return m_port; }
    pid_t Pid() const { return m_pid; }
    const std::string& Output() const { return m_output; }
    httplib::Client Client() const;

private:
    pid_t m_pid = -1;
    int m_port = -1;
    std::string m_output;
};

// A PostgreSQL server of its own in a temporary folder (initdb, a free port, the socket in the
// folder), run as "nobody" when the tests run as root. Stopped and removed when this goes.
class TemporaryPostgres
{
public:
    TemporaryPostgres();
    ~TemporaryPostgres();
    TemporaryPostgres(const TemporaryPostgres&) = delete;
    TemporaryPostgres& operator=(const TemporaryPostgres&) = delete;

    // Empty when the server did not start; Problem() says why.
    const std::string& Url() const { return m_url; }
    const std::string& Problem() const { return m_problem; }

    static std::optional<std::filesystem::path> Binaries();

private:
    std::vector<std::string> AsOwner(std::vector<std::string> command) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_binaries;
    std::string m_url;
    std::string m_problem;
    bool m_asNobody = false;
};

int FreeLoopbackPort();

// Registers a player under the id its replays name; answers the secret token (empty on failure,
// with a test failure saying why).
std::string RegisterPlayer(httplib::Client& client, const std::string& id, const std::string& name);
} // namespace TestSupport
