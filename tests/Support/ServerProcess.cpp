/*
 * Gives tests a real game server and a real database, each living as long as its object.
 * ServerProcess lets the system choose the port and learns it from the server's first output line.
 * TemporaryPostgres works in steps (find binaries, make a folder, initdb, pg_ctl start), and the
 * first that fails leaves its reason in m_problem and the URL empty. The destructors go by what
 * was reached: a pid, a folder, a URL.
 */
#include "Support/ServerProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Support/ChildProcess.h"

extern char** environ;

namespace TestSupport
{
namespace
{
constexpr auto kStartTimeout = std::chrono::seconds(20);

// Runs a command with its output appended to a log file and waits for it: the database server
// that pg_ctl leaves behind must not hold a pipe of ours open.
int RunLogged(std::vector<std::string> command, const std::filesystem::path& log)
{
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // -1 stands both for a command that could not start and for one ended by a signal, so callers
    // need only test for 0.
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Tail(const std::filesystem::path& log)
{
    const ProcessResult shown = RunProcess({"/usr/bin/tail", "-n", "20", log.string()});
    return shown.out;
}
} // namespace

// Binds to port 0, which makes the kernel pick a free port, and reads the choice back with
// getsockname. The socket is closed again so that a server can bind the port; -1 means that no
// port was found.
int FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

ServerProcess::ServerProcess(std::vector<std::string> arguments)
{
    // The caller's arguments follow these. Port 0 leaves the choice to the system, so servers of
    // several tests do not collide.
    arguments.insert(arguments.begin(), {ZARNITH_BINARY_DIR "/zarnith-server", "--listen", "127.0.0.1:0"});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    // Close-on-exec keeps the original pipe ends out of the server; the copy that dup2 makes as
    // its stdout stays open.
    if (pipe2(output, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this, a server that dies before its first line would not end the read below, as this
    // process would still hold a write end.
    close(output[1]);
    if (spawned != 0)
    {
        // Keeps the destructor from signalling a pid that was never a child.
        m_pid = -1;
        close(output[0]);
        return;
    }
    // The first line names the port it took.
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // Waits for the whole line, not just the address, since a read may end in the middle of the
    // port's digits.
    while (m_output.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    {
        pollfd waiting{output[0], POLLIN, 0};
        // Short waits of 200 ms bring the loop back to its deadline check even when the server
        // stays silent.
        if (poll(&waiting, 1, 200) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        m_output.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    const std::size_t at = m_output.find("127.0.0.1:");
    if (at != std::string::npos)
        m_port = std::atoi(m_output.c_str() + at + 10);
}

ServerProcess::~ServerProcess()
{
    // Tests the pid, not the port: a server that started but never named its port is stopped too.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

httplib::Client ServerProcess::Client() const
{
    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(60, 0);
    return client;
}

std::optional<std::filesystem::path> TemporaryPostgres::Binaries()
{
    std::error_code error;
    // With the error code, a missing folder yields an empty range rather than an exception. The
    // first version found with an initdb is taken, in no set order.
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        if (std::filesystem::exists(version.path() / "bin" / "initdb"))
            return version.path() / "bin";
    return std::nullopt;
}

std::vector<std::string> TemporaryPostgres::AsOwner(std::vector<std::string> command) const
{
    // The "--" ends runuser's own options, so that a "-D" of the command reaches the command.
    if (m_asNobody)
        command.insert(command.begin(), {"/usr/sbin/runuser", "-u", "nobody", "--"});
    return command;
}

TemporaryPostgres::TemporaryPostgres()
{
    const std::optional<std::filesystem::path> binaries = Binaries();
    if (!binaries)
    {
        m_problem = "no PostgreSQL server binaries under /usr/lib/postgresql (scripts/bootstrap installs them)";
        return;
    }
    m_binaries = *binaries;
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarnith-postgres-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        m_problem = "cannot make a temporary folder";
        return;
    }
    // Set only once the folder exists, as the destructor removes whatever this names.
    m_folder = pattern;
    m_asNobody = geteuid() == 0; // the server refuses to run as root
    if (m_asNobody)
    {
        // mkdtemp makes a folder only its owner may enter, here root, so nobody must own it before
        // initdb runs.
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || chown(m_folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
        {
            m_problem = "cannot hand the folder to the user nobody";
            return;
        }
    }
    const std::string data = (m_folder / "data").string();
    // Lies beside the folder, not in it, so after a failed start it outlives the folder's removal.
    const std::filesystem::path log = std::filesystem::temp_directory_path() / (m_folder.filename().string() + ".log");
    // "trust" lets connections in without a password, and the user made here is the one m_url
    // names.
    if (RunLogged(AsOwner({(m_binaries / "initdb").string(), "-D", data, "-A", "trust", "-U", "zarnith", "--no-sync",
                           "-E", "UTF8"}),
                  log) != 0)
    {
        m_problem = "initdb failed: " + Tail(log);
        return;
    }
    const int port = FreeLoopbackPort();
    // One string, because pg_ctl takes the server's options as a single -o value. fsync can be off
    // since the data is thrown away.
    const std::string settings = "-p " + std::to_string(port) + " -k " + m_folder.string() +
                                 " -c listen_addresses=127.0.0.1 -c fsync=off -c shared_buffers=16MB";
    // -w returns only when the server is ready, or fails after 30 seconds, so m_url is usable as
    // soon as it is set.
    if (RunLogged(AsOwner({(m_binaries / "pg_ctl").string(), "-D", data, "-o", settings, "-l", (m_folder / "log").string(),
                           "-w", "-t", "30", "start"}),
                  log) != 0)
    {
        // The first log holds pg_ctl's own words, the second those of the server.
        m_problem = "pg_ctl start failed: " + Tail(log) + Tail(m_folder / "log");
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    // Set last: a URL means a running server, which the destructor must stop.
    m_url = "postgresql://zarnith@127.0.0.1:" + std::to_string(port) + "/postgres";
}

TemporaryPostgres::~TemporaryPostgres()
{
    // "immediate" skips the orderly shutdown, as the data goes anyway; -w makes sure the server
    // has ended before its folder is removed.
    if (!m_url.empty())
        RunLogged(AsOwner({(m_binaries / "pg_ctl").string(), "-D", (m_folder / "data").string(), "-m", "immediate", "-w", "stop"}),
                  "/dev/null");
    if (!m_folder.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}
std::string RegisterPlayer(httplib::Client& client, const std::string& id, const std::string& name)
{
    const httplib::Result made =
        client.Post("/v1/players", nlohmann::json{{"id", id}, {"name", name}}.dump(), "application/json");
    EXPECT_TRUE(made && made->status == 201) << (made ? made->body : "no answer");
    // EXPECT_TRUE records the failure but does not return, so the empty token needs its own check.
    if (!made || made->status != 201)
        return "";
    return nlohmann::json::parse(made->body, nullptr, false).value("token", "");
}
} // namespace TestSupport
