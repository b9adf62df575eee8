/*
 * Fills a database with known runs, serves it and reads the pages as a real browser leaves them
 * after parsing and running scripts. FillBoard must finish before the server starts, so that the
 * rows are there to be shown. Render supplies the final DOM, and Count and plain searches look for
 * rows, links and escaped names in it. Status codes are checked with an HTTP client instead, since
 * the DOM does not carry them.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <regex>
#include <string>

#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Server/SqliteRunStorage.h"
#include "Support/ChildProcess.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;

namespace
{
const char* kChromium = "/usr/bin/chromium";
const std::string kScript = "<script>alert(1)</script>";
// Would change the page title if it ran, which the check of the title on the first board page
// would reveal.
const std::string kTitleScript = "<script>document.title='pwned'</script>";

// The page as headless Chromium renders it: its DOM after parsing and any script, serialised.
TestSupport::ProcessResult Render(const Engine::TemporaryFolder& folder, const std::string& url)
{
    return TestSupport::RunProcess({kChromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                    "--user-data-dir=" + (folder.Path() / "chromium").string(), "--dump-dom", url});
}

// Counts matches that do not overlap. The pattern is a regular expression, so special characters
// in it need escaping.
int Count(const std::string& text, const std::string& pattern)
{
    const std::regex expression(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator()));
}

// A board of 60 players, two of them named to break the page, and one real run with its replay.
std::string FillBoard(const std::filesystem::path& file)
{
    ScenarioRunner runner(Scenario::Parse(R"({"mode": "Survival", "seed": 3, "taps": [0.5]})"), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    Replay replay = runner.RecordedReplay().value();
    Server::SqliteRunStorage storage(file);
    for (int i = 0; i < 60; ++i)
    {
        const std::string player = "player" + std::to_string(i);
        // Players 7 and 8 rank 8th and 9th, so both names appear on the first page of 50.
        const std::string name = i == 7 ? kScript : i == 8 ? kTitleScript : "Player " + std::to_string(i);
        const std::string id = std::string(28, 'a') + std::to_string(1000 + i);
        // Scores fall by 100 per player, so player i has rank i + 1: player 57 scores 4300 and
        // stands 58th.
        storage.Insert(Server::StoredRun{id, player, name, "survival", 10000 - i * 100, "2030-01-15T08:00:00Z", "{}", id});
    }
    // Gives player 7 a second run on another board, hence two boards on the front page and two
    // rows on the player's page. The replay is of a survival run although it is filed under a
    // level, which is why its page shows SurvivalLost.
    storage.Insert(Server::StoredRun{replay.runId, "player7", kScript, "level-2-normal", replay.claim.score, "2030-01-16T08:00:00Z",
                                     replay.Encode(), replay.runId});
    return replay.runId;
}
} // namespace

TEST(WebPages, ABrowserShowsTheBoardsRowsAndHostileNamesAsText)
{
    const Engine::TemporaryFolder folder("zarnith-pages-test-");
    // A blank page needs no server, so a failure here means the browser itself cannot run, and the
    // test is skipped rather than failed.
    const TestSupport::ProcessResult blank = Render(folder, "about:blank");
    if (blank.exitCode != 0 || blank.out.find("<html") == std::string::npos)
        GTEST_SKIP() << "Chromium cannot start here (" << kChromium << "): " << blank.err.substr(0, 400);

    const std::string runId = FillBoard(folder.Path() / "runs.sqlite");
    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "1"});
    ASSERT_TRUE(server.Started()) << server.Output();
    const std::string site = "http://127.0.0.1:" + std::to_string(server.Port());

    const std::string boards = Render(folder, site + "/").out;
    EXPECT_EQ(Count(boards, "<tr class=\"board\">"), 2) << boards;
    EXPECT_NE(boards.find("href=\"/boards/level-2-normal\""), std::string::npos);

    // The page holding player 57's row: the second of 50 rows each, rows 51 to 60, 57 marked.
    const std::string page = Render(folder, site + "/boards/survival?player=player57").out;
    // The pattern leaves out the closing quote, so it counts the marked row along with the nine
    // plain ones.
    EXPECT_EQ(Count(page, "<tr class=\"entry"), 10) << page;
    EXPECT_EQ(Count(page, "<tr class=\"entry marked\"><td class=\"number\">58</td>"), 1) << page;
    // The link back to the first page keeps the chosen player. The browser writes the & of an
    // address as &amp; in the serialised DOM.
    EXPECT_NE(page.find("href=\"/boards/survival?offset=0&amp;player=player57\""), std::string::npos);

    const std::string first = Render(folder, site + "/boards/survival").out;
    EXPECT_EQ(Count(first, "<tr class=\"entry\">"), 50);
    EXPECT_EQ(Count(first, "marked"), 1); // the style sheet's rule, no row
    // The hostile names are text in their cells (the DOM serialises text with <, > and & escaped);
    // no script came of them.
    EXPECT_NE(first.find(">&lt;script&gt;alert(1)&lt;/script&gt;</a>"), std::string::npos) << first;
    EXPECT_NE(first.find(">&lt;script&gt;document.title='pwned'&lt;/script&gt;</a>"), std::string::npos);
    // A name taken as markup would leave a script element in the DOM, whether or not its script
    // had any visible effect.
    EXPECT_EQ(first.find("<script"), std::string::npos);
    EXPECT_NE(first.find("<title>survival · Zarnith</title>"), std::string::npos);

    const std::string player = Render(folder, site + "/players/player7").out;
    EXPECT_EQ(Count(player, "<tr class=\"entry\">"), 2) << player;
    EXPECT_NE(player.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>"), std::string::npos);

    const std::string run = Render(folder, site + "/runs/" + runId).out;
    EXPECT_NE(run.find("href=\"/v1/runs/" + runId + "/replay\">Download replay</a>"), std::string::npos) << run;
    // The link names this server's own host and port, so the expected text has to be built from
    // the port in use.
    EXPECT_NE(run.find("href=\"zarnith://replay/127.0.0.1:" + std::to_string(server.Port()) + "/" + runId + "\">Watch in Zarnith"),
              std::string::npos);
    EXPECT_NE(run.find("<dt>Result</dt><dd>SurvivalLost</dd>"), std::string::npos);
    EXPECT_EQ(run.find("<script"), std::string::npos);

    httplib::Client client = server.Client();
    // An unknown run, player or board must be answered with a 404 that is still an HTML page.
    for (const char* missing : {"/runs/0123", "/players/nobody", "/boards/nothing"})
    {
        const httplib::Result result = client.Get(missing);
        ASSERT_TRUE(result) << missing;
        EXPECT_EQ(result->status, 404) << missing;
        EXPECT_NE(result->get_header_value("Content-Type").find("text/html"), std::string::npos);
    }
}
