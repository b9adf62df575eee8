#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine
{
// One log file per start of the game, in a folder that keeps the last kKeptLogs of them. Every
// message of the engine's log is copied in with its time, so a player can attach the file to a
// bug report.
class SessionLog
{
public:
    static constexpr std::size_t kKeptLogs = 10;

    // Opens a new log in the folder (made when missing) and removes the oldest beyond kKeptLogs.
    // Throws std::runtime_error when the file cannot be made.
    explicit SessionLog(const std::filesystem::path& folder);
    ~SessionLog();
    SessionLog(const SessionLog&) = delete;
    SessionLog& operator=(const SessionLog&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The open file: the crash report reads its end back, the libraries' chatter is sent into it.
    int Descriptor() const { return m_descriptor; }
    void WriteLine(std::string_view line) const;

    // The log files of a folder, oldest first.
    static std::vector<std::filesystem::path> Logs(const std::filesystem::path& folder);
    // The log of this start, -1 when none is open.
    static int ActiveDescriptor();

private:
    std::filesystem::path m_path;
    int m_descriptor = -1;
    int m_sink = 0;
};
} // namespace Engine
