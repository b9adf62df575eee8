/*
 * Opens a fresh log file, prunes old ones and registers a sink with Debug, so that engine messages
 * reach WriteLine with a time and type in front. The open descriptor is also published through
 * ActiveDescriptor until the log is destroyed. File names carry the start time, which lets Logs
 * order them by name alone.
 */
#include "Platform/Desktop/SessionLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "Platform/Engine/Debug.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
constexpr std::string_view kPrefix = "zarnith-";
constexpr std::string_view kExtension = ".log";

int s_active = -1;

// "2027-01-03T10-00-32.123": sortable, and a valid file name everywhere.
std::string Stamp(const char* dateFormat)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, dateFormat, &parts);
    // Continues where strftime stopped, padding to three digits so that names of equal seconds
    // still sort by time.
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(milliseconds));
    return text;
}

// Pruning deletes what passes this test, so other files in the folder, such as crash reports, are
// left alone.
bool IsLog(const fs::path& path)
{
    const std::string name = path.filename().string();
    return name.starts_with(kPrefix) && name.ends_with(kExtension);
}
} // namespace

SessionLog::SessionLog(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // The pid keeps two starts in the same millisecond apart.
    m_path = folder / (std::string(kPrefix) + Stamp("%Y-%m-%dT%H-%M-%S") + "-" + std::to_string(::getpid()) +
                       std::string(kExtension));
    // O_EXCL refuses an existing file rather than sharing it, and O_APPEND puts each write at the
    // end. A folder that could not be made shows up here as a failed open.
    m_descriptor = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (m_descriptor < 0)
        throw std::runtime_error("cannot write the log " + m_path.string());
    std::vector<fs::path> logs = Logs(folder);
    // The new log is already in the list and counts: of 12 files, indices 0 and 1 go and ten stay.
    // Adding on the left avoids an unsigned underflow when there are fewer than ten.
    for (std::size_t i = 0; i + kKeptLogs < logs.size(); ++i)
        fs::remove(logs[i], error);
    // The sink captures this, so it must be removed before the object goes.
    m_sink = Debug::AddSink([this](const LogEntry& entry) {
        WriteLine(Stamp("%H:%M:%S") + " [" + Debug::TypeName(entry.type) + "] " + entry.message);
    });
    s_active = m_descriptor;
}

SessionLog::~SessionLog()
{
    // The sink goes first, so no later message is written to a closed descriptor.
    Debug::RemoveSink(m_sink);
    s_active = -1;
    ::close(m_descriptor);
}

void SessionLog::WriteLine(std::string_view line) const
{
    // One write a line, unbuffered: what was logged before a crash is in the file.
    std::string text(line);
    // Joined to the text so that line and newline go out in the same call.
    text += '\n';
    [[maybe_unused]] const ssize_t written = ::write(m_descriptor, text.data(), text.size());
}

std::vector<fs::path> SessionLog::Logs(const fs::path& folder)
{
    std::vector<fs::path> logs;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && IsLog(entry.path()))
            logs.push_back(entry.path());
    // Date fields are zero-padded from the year down, so name order is time order.
    std::sort(logs.begin(), logs.end());
    return logs;
}

int SessionLog::ActiveDescriptor() { return s_active; }
} // namespace Engine
