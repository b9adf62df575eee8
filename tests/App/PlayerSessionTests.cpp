#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ChildProcess.h"

namespace
{
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) { return Engine::FileSystem::Default().ReadAll(path).value_or(""); }

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix)
{
    std::vector<fs::path> found;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path());
    return found;
}

// The game started by a player, on folders of the test's own for its state and data.
struct Player
{
    Engine::TemporaryFolder home{"zarnith-session-test-"};

    fs::path Logs() const { return home.Path() / "state" / "zarnith" / "logs"; }

    TestSupport::ProcessResult Start(std::vector<std::string> arguments, std::vector<std::string> environment = {},
                                     TestSupport::Interruption interruption = {}) const
    {
        arguments.insert(arguments.begin(), ZARNITH_BINARY_DIR "/zarnith");
        arguments.insert(arguments.end(), {"--data-dir", (home.Path() / "data").string()});
        environment.insert(environment.end(), {"XDG_STATE_HOME=" + (home.Path() / "state").string(),
                                               "SDL_VIDEODRIVER=offscreen"});
        return TestSupport::RunProcess(arguments, environment, interruption);
    }
};
} // namespace

// A first start greets the player and keeps the warnings (the missing save, the missing sound
// device, the sound library's probing) in the session's log, off the console.
TEST(PlayerSession, AFirstStartSaysWelcomeAndLogsTheRest)
{
    const Player player;
    // A window on the offscreen driver with the real sound drivers, which find no device here.
    const TestSupport::ProcessResult first =
        player.Start({"--frames", "120"}, {"SDL_AUDIODRIVER=alsa", "DISPLAY=:0"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("Welcome to Zarnith!"), std::string::npos) << first.out;
    EXPECT_EQ(first.err.find("non-existent file"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("ALSA"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("audio device"), std::string::npos) << first.err;

    const std::vector<fs::path> logs = FilesStartingWith(player.Logs(), "zarnith-");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(first.out.find(player.Logs().string()), std::string::npos) << "the welcome says where logs are";
    const std::string log = ReadText(logs[0]);
    EXPECT_NE(log.find("zarnith 0."), std::string::npos) << log;
    EXPECT_NE(log.find("[warning] Trying to load State from non-existent file"), std::string::npos) << log;

    const TestSupport::ProcessResult second = player.Start({"--screenshot", (player.home.Path() / "a.png").string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(FilesStartingWith(player.Logs(), "zarnith-").size(), 2u);
    EXPECT_EQ(second.err, "");
}

// A game that crashes leaves a report with a backtrace and its log's end beside the logs; the
// next start says where it is, and the one after says nothing more of it.
TEST(PlayerSession, ACrashLeavesAReportTheNextStartTellsOfOnce)
{
    const Player player;
    const fs::path picture = player.home.Path() / "shot.png";
    const TestSupport::ProcessResult crashed =
        player.Start({"--screenshot", picture.string(), "--frames", "1000000"}, {}, {SIGSEGV, 1500, true});
    ASSERT_EQ(crashed.signal, SIGSEGV) << crashed.out << crashed.err;
    const std::vector<fs::path> reports = FilesStartingWith(player.Logs(), "crash-");
    ASSERT_EQ(reports.size(), 1u) << crashed.err;
    EXPECT_NE(crashed.err.find("the report is " + reports[0].string()), std::string::npos) << crashed.err;
    const std::string report = ReadText(reports[0]);
    EXPECT_NE(report.find("Crash: signal 11 (SEGV)"), std::string::npos) << report;
    EXPECT_NE(report.find("Zarnith::ScreenshotMode::Run"), std::string::npos) << report;
    EXPECT_NE(report.find("ScreenshotMode.cpp:"), std::string::npos) << report;
    EXPECT_NE(report.find("Last lines of the log"), std::string::npos) << report;

    const TestSupport::ProcessResult next = player.Start({"--screenshot", picture.string(), "--frames", "2"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.out.find("crashed. Its report is " + reports[0].string()), std::string::npos) << next.out;
    const TestSupport::ProcessResult after = player.Start({"--screenshot", picture.string(), "--frames", "2"});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(after.out.find("crashed"), std::string::npos) << after.out;
}
