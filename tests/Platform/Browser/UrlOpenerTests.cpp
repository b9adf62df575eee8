/*
 * Checks which addresses may be opened and how they are handed on, either to the log or to a
 * launcher program. Open first filters the address, then acts on the current mode: Log writes a
 * line, Browser starts the launcher. Mode and launcher are static state shared by the whole
 * process, so a test that changes them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "Platform/Browser/UrlOpener.h"
#include "Platform/Engine/Debug.h"

using Engine::UrlOpener;

TEST(UrlOpener, OnlyHttpAndHttpsAddressesWithAHostAreOpenable)
{
    struct Case
    {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case, the host may not be empty, and a space or line
    // break anywhere refuses the address, even a leading one.
    for (const Case& c : {Case{"https://zarnith.example/privacy", true}, Case{"http://example.org", true},
                          Case{"HTTPS://EXAMPLE.ORG/a?b=c#d", true}, Case{"https://", false}, Case{"https:///x", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"--help", false}, Case{"", false}, Case{"ftp://example.org", false},
                          Case{"https://example.org/a b", false}, Case{"https://example.org/\nhttps://x", false},
                          Case{" https://example.org", false}})
        EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.openable) << c.url;
}

TEST(UrlOpener, HeadlessItLogsTheAddressAndRefusesOthersWithAWarning)
{
    // Asserted so that a run in Browser mode stops here instead of opening a real browser.
    ASSERT_EQ(UrlOpener::GetMode(), UrlOpener::Mode::Log);
    Engine::LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://www.libsdl.org/"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Open URL: https://www.libsdl.org/"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "only http and https"));
    // The refused address adds a warning only, so the one info line belongs to the accepted
    // address.
    EXPECT_EQ(log.Count(Engine::LogType::Info), 1u);
}

// The launcher gets the address as its one argument, untouched: no shell ever reads it.
TEST(UrlOpener, TheLauncherGetsTheAddressAsOneArgumentThatNoShellInterprets)
{
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() / ("zarnith-url-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "launcher";
    const auto out = folder / "arguments";
    {
        // The block closes the file before it is run: the content is flushed, and Linux refuses to
        // execute a file that is still open for writing.
        std::ofstream file(script);
        // The script writes the argument count and the first argument to a temporary name and then
        // renames it, so the polling loop below never sees a half-written file.
        file << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
             << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    UrlOpener::SetLauncher(script.string());
    UrlOpener::SetMode(UrlOpener::Mode::Browser);
    // A shell would expand this and create the pwned files. ${IFS} takes the place of a space,
    // which the address filter would refuse.
    const std::string url = "https://example.org/?q=$(touch${IFS}pwned);touch${IFS}pwned2&x='\"";
    const bool opened = UrlOpener::Open(url);
    const bool refused = !UrlOpener::Open("file:///etc/passwd");
    // The launcher runs on its own while Open returns, so wait for its output, at most 200 times
    // 10 ms, or 2 seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    UrlOpener::SetMode(UrlOpener::Mode::Log);
    UrlOpener::SetLauncher("xdg-open");

    EXPECT_TRUE(opened);
    EXPECT_TRUE(refused);
    std::ifstream file(out);
    std::string count, argument;
    std::getline(file, count);
    std::getline(file, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    // Relative to the working directory, where a touch run by a shell would leave its file.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A launcher that cannot be started is known by the time Open returns: it gives false and logs a
// warning, and nothing is thrown.
TEST(UrlOpener, AMissingLauncherIsAWarningNotAFailureOfTheGame)
{
    UrlOpener::SetLauncher("/nonexistent/zarnith-no-such-launcher");
    UrlOpener::SetMode(UrlOpener::Mode::Browser);
    Engine::LogCapture log;
    const bool opened = UrlOpener::Open("https://example.org/");
    UrlOpener::SetMode(UrlOpener::Mode::Log);
    UrlOpener::SetLauncher("xdg-open");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "did not start"));
}
