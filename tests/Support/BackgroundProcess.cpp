/*
 * Starts a program with its input from /dev/null and its output in a log, and keeps its pid; -1
 * means it never started. Running polls that pid without blocking, and the destructor ends the
 * process and waits for it.
 */
#include "Support/BackgroundProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/ChildProcess.h"

extern char** environ;

namespace TestSupport
{
BackgroundProcess::BackgroundProcess(std::vector<std::string> arguments, std::filesystem::path log) : m_log(std::move(log))
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // posix_spawn finds the end of the vector by this null; the pointers borrow from arguments,
    // which outlives the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The actions run in order, so stderr copies a stdout that is already the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

BackgroundProcess::~BackgroundProcess()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

bool BackgroundProcess::Running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

std::string BackgroundProcess::LogTail() const { return RunProcess({"/usr/bin/tail", "-n", "20", m_log.string()}).out; }
} // namespace TestSupport
