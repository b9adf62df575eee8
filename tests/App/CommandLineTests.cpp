/*
 * Runs the built zarnith and zarnith-server programs as child processes and checks what a shell
 * user sees: exit code, stdout and stderr. The first test asks both programs for their information
 * pages, then looks in the game's page for options that belong to it. The second hands the game
 * links it must turn down and expects the reason on stderr and nothing on stdout.
 */
#include <gtest/gtest.h>

#include <string>

#include "Support/ChildProcess.h"

using TestSupport::RunProcess;

// Both programs answer --version, --help and --man-page on stdout and leave with 0; the page
// names every option that --help does.
TEST(CommandLine, BothProgramsPrintTheirVersionHelpAndManualPage)
{
    for (const std::string program : {"zarnith", "zarnith-server"})
    {
        const std::string binary = ZARNITH_BINARY_DIR "/" + program;
        const TestSupport::ProcessResult version = RunProcess({binary, "--version"});
        EXPECT_EQ(version.exitCode, 0) << version.err;
        // A search that may start only at position 0 is a prefix test. The space after the name
        // matters: "zarnith-server 0." does not pass for "zarnith".
        EXPECT_EQ(version.out.rfind(program + " 0.", 0), 0u) << version.out;
        EXPECT_NE(version.out.find(" ("), std::string::npos) << "the commit it was built from: " << version.out;

        const TestSupport::ProcessResult help = RunProcess({binary, "--help"});
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;

        const TestSupport::ProcessResult page = RunProcess({binary, "--man-page"});
        EXPECT_EQ(page.exitCode, 0) << page.err;
        EXPECT_EQ(page.out.rfind(".TH ", 0), 0u) << page.out.substr(0, 200);
        // A manual page escapes its hyphens, so --help stands in the page as \-\-help.
        for (const char* option : {"\\-\\-help", "\\-\\-version"})
            EXPECT_NE(page.out.find(option), std::string::npos) << program << " " << option;
    }
    const TestSupport::ProcessResult page = RunProcess({ZARNITH_BINARY_DIR "/zarnith", "--man-page"});
    for (const char* option : {"\\-\\-level", "\\-\\-headless", "\\-\\-data\\-dir", "\\fILINK\\fR"})
        EXPECT_NE(page.out.find(option), std::string::npos) << option;
}

// A link to anything but a replay on a server is refused with the reason, before anything starts.
TEST(CommandLine, RefusesLinksItCannotOpen)
{
    for (const char* link : {"zarnith://level/3", "zarnith://replay/a;rm -rf/0441fc0132e3d4e11ff9317e9c836ee7",
                             "zarnith://replay/example.org/..%2F..%2Fadmin", "mailto:someone@example.org"})
    {
        const TestSupport::ProcessResult result = RunProcess({ZARNITH_BINARY_DIR "/zarnith", link});
        EXPECT_NE(result.exitCode, 0) << link;
        EXPECT_NE(result.err.find("link: "), std::string::npos) << link << ": " << result.err;
        // Empty stdout shows that the refusal came before the normal output.
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}
