#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Zarnith::Server
{
// One child process of this server in verify-worker mode, spoken to through two pipes with
// length-prefixed messages ("<bytes>\n" then the bytes). The simulation keeps process-wide state,
// so each concurrent verification needs a process of its own; a crash or a hang there costs that
// one verification, never the server.
class VerifierProcess
{
public:
    explicit VerifierProcess(std::filesystem::path executable) : m_executable(std::move(executable)) {}
    ~VerifierProcess() { Stop(); }
    VerifierProcess(const VerifierProcess&) = delete;
    VerifierProcess& operator=(const VerifierProcess&) = delete;

    // The worker's answer, or none when it died or took longer than the timeout (it is then
    // stopped, and the next call starts a new one). A worker found dead before it is asked is
    // replaced first.
    std::optional<std::string> Ask(const std::string& request, std::chrono::milliseconds timeout);
    // Starts the worker before it is asked, so that the first replay does not wait for it to load.
    void Prepare();

    // Both sides of the message framing.
    static bool WriteMessage(int fd, const std::string& message);
    // None at the end of the stream or on a malformed length.
    static std::optional<std::string> ReadMessage(int fd, std::optional<std::chrono::steady_clock::time_point> deadline);

private:
    bool Start();
    void Stop();
    // False once the process has ended, which it may have done while it waited for work.
    bool Alive();

    std::filesystem::path m_executable;
    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
};
} // namespace Zarnith::Server
