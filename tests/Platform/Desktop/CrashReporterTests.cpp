#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "Platform/Desktop/CrashReporter.h"
#include "Platform/Desktop/SessionLog.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"

namespace
{
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) { return Engine::FileSystem::Default().ReadAll(path).value_or(""); }

void Throw() { throw std::runtime_error("planted"); }

// As an exception that leaves main() does, this one ends in std::terminate.
void ThrowThroughNoexcept() noexcept { Throw(); }

// A crash planted in a session of its own: a log, the reporter, a message, then the fault.
[[noreturn]] void CrashPlantedIn(const fs::path& logs, bool throwing)
{
    Engine::SessionLog log(logs);
    Engine::CrashReporter::Install(logs, log.Path());
    Engine::Debug::Log("the last thing before the crash");
    if (throwing)
        ThrowThroughNoexcept();
    std::raise(SIGSEGV);
    std::abort();
}
} // namespace

// A fatal signal and an exception nobody catches each leave a report with what happened, a
// backtrace down to the planted call with its source line, and the log's last lines; the next
// start is told of it once.
TEST(CrashReporter, ACrashLeavesAReportThatTheNextStartTellsOnce)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child writes into the folder this process made
    const struct
    {
        bool throwing;
        const char* what;
    } cases[] = {{false, "Crash: signal 11 (SEGV)"}, {true, "Crash: uncaught exception: planted"}};
    for (const auto& c : cases)
    {
        const Engine::TemporaryFolder folder("zarnith-crash-test-");
        const fs::path logs = folder.Path() / "logs";
        if (c.throwing)
            EXPECT_EXIT(CrashPlantedIn(logs, true), testing::KilledBySignal(SIGABRT), "the report is");
        else
            EXPECT_EXIT(CrashPlantedIn(logs, false), testing::KilledBySignal(SIGSEGV), "the report is");

        const std::optional<fs::path> report = Engine::CrashReporter::TakeUntoldReport(logs);
        ASSERT_TRUE(report) << c.what;
        EXPECT_EQ(report->parent_path(), logs);
        const std::string text = ReadText(*report);
        EXPECT_NE(text.find(c.what), std::string::npos) << text;
        const std::size_t backtrace = text.find("Backtrace:\n");
        ASSERT_NE(backtrace, std::string::npos) << text;
        EXPECT_NE(text.find("CrashPlantedIn", backtrace), std::string::npos) << text;
        EXPECT_NE(text.find("CrashReporterTests.cpp:", backtrace), std::string::npos) << text;
        EXPECT_NE(text.find("[info] the last thing before the crash"), std::string::npos) << text;
        EXPECT_FALSE(Engine::CrashReporter::TakeUntoldReport(logs)) << "told twice";
        EXPECT_TRUE(fs::exists(*report)) << "the report itself stays";
    }
}
