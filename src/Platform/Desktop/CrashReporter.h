#pragma once
#include <filesystem>
#include <optional>

namespace Engine
{
// Turns a crash (a fatal signal or an exception nobody caught) into a report beside the logs: what
// happened, the backtrace and the last lines of the session's log. The next start tells the player
// where the report is, once.
class CrashReporter
{
public:
    static constexpr const char* kUntoldFile = "untold-crash"; // names the report not yet told

    // Installs the handlers for this process; reports go to the folder, the log's end is copied in.
    static void Install(const std::filesystem::path& folder, const std::filesystem::path& log);
    // The report of an earlier crash that no start has told of yet; after this call it is told.
    static std::optional<std::filesystem::path> TakeUntoldReport(const std::filesystem::path& folder);
};
} // namespace Engine
