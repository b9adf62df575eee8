#pragma once
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace TestSupport
{
// A program left running while a test needs it (never through a shell), its output in a log
// file; stopped (SIGTERM, then waited for) when this goes.
class BackgroundProcess
{
public:
    BackgroundProcess(std::vector<std::string> arguments, std::filesystem::path log);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    bool Running() const;
    // The end of the log, for a failure's message.
    std::string LogTail() const;

private:
    pid_t m_pid = -1;
    std::filesystem::path m_log;
};
} // namespace TestSupport
