/*
 * Runs a child process as a verifier and exchanges length-prefixed messages with it over its
 * standard input and output. Ask starts the child if none is alive, writes the request and reads
 * the answer up to a deadline; after a failure it stops the child, and the next call starts
 * afresh. A positive m_pid means that both pipe ends are open and the child is still to be reaped,
 * which Start, Stop and Alive keep true together.
 */
#include "Server/VerifierProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Zarnith::Server
{
namespace
{
constexpr std::size_t kLongestMessage = 64u << 20;

bool ReadFully(int fd, char* data, std::size_t size, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    while (size > 0)
    {
        // Polled before every read, as read itself would block past the deadline. The time left is
        // worked out anew each round, so data that trickles in does not extend it.
        if (deadline)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            pollfd waiting{fd, POLLIN, 0};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                return false;
        }
        const ssize_t got = read(fd, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the stream: the other side closed its end, perhaps in the middle of a
        // message.
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}
} // namespace

bool VerifierProcess::WriteMessage(int fd, const std::string& message)
{
    // "hello" goes out as "5\nhello". A pipe may take only part of it at once, hence the loop.
    const std::string framed = std::to_string(message.size()) + "\n" + message;
    std::size_t written = 0;
    while (written < framed.size())
    {
        const ssize_t put = write(fd, framed.data() + written, framed.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += static_cast<std::size_t>(put);
    }
    return true;
}

std::optional<std::string> VerifierProcess::ReadMessage(int fd, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    std::size_t length = 0;
    for (int digits = 0;; ++digits)
    {
        char c = 0;
        // Read byte by byte, so that nothing after the newline is taken before the length is
        // known.
        if (!ReadFully(fd, &c, 1, deadline))
            return std::nullopt;
        if (c == '\n' && digits > 0)
            break;
        // A newline with no digit before it also ends here. At most 11 digits are accepted, which
        // keeps the sum far from overflowing 64 bits.
        if (c < '0' || c > '9' || digits > 10)
            return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    // Checked before the string is made, so a wrong length cannot claim gigabytes of memory.
    if (length > kLongestMessage)
        return std::nullopt;
    std::string message(length, '\0');
    if (!ReadFully(fd, message.data(), length, deadline))
        return std::nullopt;
    return message;
}

bool VerifierProcess::Start()
{
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps these ends out of other children started meanwhile; a copy held there
    // would hide the end of the stream. The dup2 actions below give this child its two ends
    // without that flag.
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return false;
    if (pipe2(fromChild, O_CLOEXEC) != 0)
    {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const std::string path = m_executable.string();
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("--verify-worker"), nullptr};
    const int spawned = posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. Were the server to keep fromChild[1] open, reading would not
    // see the end of the stream when the child dies.
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0)
    {
        close(toChild[1]);
        close(fromChild[0]);
        m_pid = -1;
        return false;
    }
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
    return true;
}

void VerifierProcess::Stop()
{
    if (m_pid <= 0)
        return;
    close(m_toChild);
    close(m_fromChild);
    // Killed before the wait, which would otherwise last as long as a hung child; the wait then
    // reaps it, so no zombie is left.
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

bool VerifierProcess::Alive()
{
    if (m_pid <= 0)
        return false;
    // 0 means the child is still running. Its pid or an error means it is gone, and waitpid has
    // then already reaped it.
    if (waitpid(m_pid, nullptr, WNOHANG) == 0)
        return true;
    // It died while idle (killed, out of memory): reaped here, so its pid is never signalled again.
    close(m_toChild);
    close(m_fromChild);
    m_pid = -1;
    return false;
}

void VerifierProcess::Prepare()
{
    if (!Alive())
        Start();
}

std::optional<std::string> VerifierProcess::Ask(const std::string& request, std::chrono::milliseconds timeout)
{
    if (!Alive() && !Start())
        return std::nullopt;
    std::optional<std::string> answer;
    if (WriteMessage(m_toChild, request))
        answer = ReadMessage(m_fromChild, std::chrono::steady_clock::now() + timeout);
    // A late answer left in the pipe would be read as the answer to the next request, so the child
    // goes along with its pipes.
    if (!answer)
        Stop();
    return answer;
}
} // namespace Zarnith::Server
