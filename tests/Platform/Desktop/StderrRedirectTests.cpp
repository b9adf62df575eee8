/*
 * Checks that a redirect object sends stderr to an open file for as long as it lives, then puts
 * the former target back. The console side is captured before the redirect is made, so at the end
 * the two texts show exactly which line went where.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Platform/Desktop/StderrRedirect.h"
#include "Platform/Engine/TemporaryFolder.h"

// What the libraries print on stderr while the redirect lives goes to the file, and only that.
TEST(StderrRedirect, SendsStderrToTheFileWhileItLives)
{
    const Engine::TemporaryFolder folder("zarnith-stderr-test-");
    const std::filesystem::path path = folder.Path() / "log";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(file, 0);
    testing::internal::CaptureStderr();
    {
        const Engine::StderrRedirect redirect(file);
        std::fprintf(stderr, "ALSA lib probing\n");
        // A raw write bypasses the stdio stream, so it lands in the file only if descriptor 2
        // itself is redirected.
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, "driver chatter\n", 15);
    }
    std::fprintf(stderr, "for the player\n");
    {
        // With -1 there is no file to send to, and stderr must stay as it was.
        const Engine::StderrRedirect nothing(-1);
        std::fprintf(stderr, "still the player's\n");
    }
    const std::string console = testing::internal::GetCapturedStderr();
    ::close(file);
    std::ifstream in(path);
    std::stringstream logged;
    logged << in.rdbuf();
    EXPECT_EQ(logged.str(), "ALSA lib probing\ndriver chatter\n");
    EXPECT_EQ(console, "for the player\nstill the player's\n");
}
