/*
 * Runs a child to its end and hands back its two output streams and how it ended. RunProcess
 * builds the vectors, spawns the child on two pipes, lets Drain empty them, and only then waits
 * for the exit status. RunGame is the same path with the game binary and SDL's drivers filled in.
 * A failure before the spawn succeeds returns the default result, with exit code -1.
 */
#include "Support/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace TestSupport
{
namespace
{
// Reads both pipes until both close, so that neither child stream can fill up and block it; sends
// the interruption on time.
void Drain(pid_t pid, int outFd, int errFd, Interruption interruption, ProcessResult& result)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(interruption.afterMilliseconds);
    bool pending = interruption.signal != 0;
    while (open > 0)
    {
        // -1 waits without limit. While the signal is pending, the wait is the time left: 300 ms
        // into a delay of 500 ms, poll gets 200.
        int timeout = -1;
        if (pending)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
            {
                if (interruption.toMainThread)
                    ::syscall(SYS_tgkill, pid, pid, interruption.signal); // the main thread's id is the process's
                else
                    ::kill(pid, interruption.signal);
                // Cleared so that the signal goes out once; the loop then reads on until the
                // child's streams close.
                pending = false;
            }
            else
                timeout = static_cast<int>(left.count());
        }
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0)
            break;
        // The time ran out with nothing to read: go round again, where the deadline check sends
        // the signal.
        if (ready == 0)
            continue;
        for (int i = 0; i < 2; ++i)
        {
            // A hang-up also sets revents, and the read then returns 0, which closes that stream
            // below.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0)
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            else
            {
                ::close(fds[i].fd);
                // poll ignores negative descriptors, so the other stream can go on alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}
} // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         Interruption interruption)
{
    ProcessResult result;
    if (arguments.empty())
        return result;
    // argv needs writable char pointers and the caller's strings are const, so they point into
    // this copy, which must not change afterwards.
    std::vector<std::string> storage(arguments);
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStorage(environment);
    std::vector<char*> envp;
    // An entry given here replaces the inherited one of its name (getenv finds the first).
    const auto overridden = [&environment](std::string_view entry) {
        // For an inherited "PATH=/bin" the name is "PATH". A given "PATH=/x" replaces it, but
        // "PATHS=/x" does not, as its character at index 4 is not '='.
        const std::string_view name = entry.substr(0, entry.find('='));
        return std::any_of(environment.begin(), environment.end(), [name](const std::string& given) {
            return given.size() > name.size() && given.compare(0, name.size(), name) == 0 && given[name.size()] == '=';
        });
    };
    for (char** entry = environ; *entry; ++entry)
        if (!overridden(*entry))
            envp.push_back(*entry);
    for (std::string& entry : envStorage)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0)
        return result;
    if (::pipe(errPipe) != 0)
    {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the write ends as its stdout and stderr and closes the read ends, which
    // belong to the parent.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    // Unlike posix_spawn, this searches PATH when the program name has no slash.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write ends are closed next: while it held them, the pipes would never report
    // their end and Drain would not return.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned != 0)
    {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return result;
    }
    // Must come before waitpid: a child blocked on a full pipe would never exit.
    Drain(pid, outPipe[0], errPipe[0], interruption, result);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit with 3 gives exitCode 3 and signal 0; an end by SIGTERM gives -1 and SIGTERM.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

std::vector<std::string> SplitArguments(const std::string& arguments)
{
    std::vector<std::string> words;
    std::istringstream stream(arguments);
    // Any run of whitespace separates words and quotes mean nothing: "a  b " gives "a" and "b",
    // and an empty text gives none.
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

ProcessResult RunGame(const std::string& arguments, Interruption interruption)
{
    std::vector<std::string> argv{ZARNITH_BINARY_DIR "/zarnith"};
    for (std::string& word : SplitArguments(arguments))
        argv.push_back(std::move(word));
    return RunProcess(argv, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, interruption);
}
} // namespace TestSupport
