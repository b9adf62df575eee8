#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "Platform/Desktop/ManPage.h"

namespace
{
const Engine::ManPage::Text kText{"demo", 6, "a program to test with", ".starts like a request\n\nA back\\slash -x",
                                  {{"Files", "~/.demo"}}};

// A program's option table: an option with a default, a flag, a positional, a hidden flag.
class ManPage : public testing::Test
{
protected:
    ManPage()
    {
        app.add_option("--level", level, "Play this level")->capture_default_str();
        app.add_flag("--spiral", spiral, "Spiral mode");
        app.add_option("link", link, "A link to open");
        app.add_flag("--internal", hidden, "Not for people")->group("");
    }

    CLI::App app{"demo", "demo"};
    int level = 3;
    bool spiral = false;
    std::string link;
    bool hidden = false;
};
} // namespace

// The page lists what --help lists (hidden options neither), in roff that prints as written.
TEST_F(ManPage, RendersTheOptionTableAsRoff)
{
    const std::string page = Engine::ManPage::Render(app, kText);

    EXPECT_EQ(page.rfind(".TH DEMO 6 ", 0), 0u) << page;
    EXPECT_NE(page.find(".SH NAME\ndemo \\- a program to test with\n"), std::string::npos) << page;
    EXPECT_NE(page.find("[\\fIOPTIONS\\fR] [\\fILINK\\fR]"), std::string::npos) << page;
    EXPECT_NE(page.find(".TP\n\\fB\\-\\-level\\fR \\fIINT\\fR\nPlay this level (default: 3)\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".TP\n\\fB\\-\\-spiral\\fR\nSpiral mode\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".TP\n\\fB\\-\\-help\\fR, \\fB\\-h\\fR\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("internal"), std::string::npos) << page;
    // Description paragraphs: a line may not start a request, backslashes and hyphens print as such.
    EXPECT_NE(page.find(".PP\n\\&.starts like a request\n.PP\nA back\\eslash \\-x\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".SH FILES\n.PP\n~/.demo\n"), std::string::npos) << page;
}

TEST_F(ManPage, TheFlagPrintsThePageAndLeavesWithZero)
{
    Engine::ManPage::AddFlag(app, kText);
    const char* argv[] = {"demo", "--man-page"};
    testing::internal::CaptureStdout();
    int exitCode = -1;
    try
    {
        app.parse(2, argv);
    }
    catch (const CLI::ParseError& error)
    {
        exitCode = app.exit(error);
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(printed, Engine::ManPage::Render(app, kText));
    EXPECT_EQ(printed.find("man\\-page"), std::string::npos) << "the flag itself is hidden";
}
