#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Platform/GameServices/LeaderboardDatabase.h"
#include "Replays/ReplayLibrary.h"
#include "Support/GameScenarios.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;
using Json = Scenario::Json;
using TestSupport::RunScenario;
using TestSupport::Screens;

namespace
{
namespace fs = std::filesystem;


// True when these screens come in this order, others between them.
bool InOrder(const std::vector<std::string>& screens, const std::vector<std::string>& wanted)
{
    auto at = screens.begin();
    for (const std::string& screen : wanted)
    {
        at = std::find(at, screens.end(), screen);
        if (at == screens.end())
            return false;
        ++at;
    }
    return true;
}

// A survival run of the player's own, stopped by the bot's scenario with a score, kept in the data
// folder with its score on the local board, as the game keeps a best run.
ReplayLibrary::Entry PlayTheBestRun(const fs::path& dataDir)
{
    RunScenario(R"({"mode": "Survival", "autoplay": true, "seed": 9, "maxSeconds": 8})", dataDir);
    std::vector<ReplayLibrary::Entry> kept = ReplayLibrary(dataDir, Engine::FileSystem::Default()).List();
    EXPECT_EQ(kept.size(), 1u);
    const ReplayLibrary::Entry best = kept.at(0);
    EXPECT_GT(best.replay.claim.score, 0);
    LeaderboardDatabase board(dataDir / LeaderboardDatabase::kFileName);
    EXPECT_FALSE(board.Report("survival-best", {best.replay.playerId, best.replay.playerName}, best.replay.claim.score,
                              1766600000, "Normal")
                     .HasError());
    return best;
}

// The menu's leaderboard, then Watch on the row chosen first (the player's own, else the best).
Json WatchFromTheMenu(const fs::path& dataDir, const std::string& server = {})
{
    Json scenario = Json::parse(R"({"mode": "Game", "maxSeconds": 45, "actions": [
        {"time": 3.0, "press": "Continue"},
        {"time": 3.5, "press": "Leaderboards"},
        {"time": 6.0, "press": "Watch"}
    ]})");
    if (!server.empty())
        scenario["leaderboardServer"] = server;
    return RunScenario(scenario.dump(), dataDir);
}

const std::vector<std::string> kWatchedAndBack{"PopupShown LeaderboardScreen", "PopupHidden LeaderboardScreen",
                                               "ActivityChanged SurvivalMode", "ActivityChanged MainMenu",
                                               "PopupShown LeaderboardScreen"};
} // namespace

// The player's own best run, chosen on the local board, plays in the game; once it is over the game
// is back at the leaderboard, and what the player had is as it was.
TEST(WatchReplay, TheLocalBoardsRowPlaysItsReplayAndTheLeaderboardComesBack)
{
    const Engine::TemporaryFolder folder("zarnith-watch-test-");
    const ReplayLibrary::Entry best = PlayTheBestRun(folder.Path());
    const std::string bytes = *Engine::FileSystem::Default().ReadAll(best.path);

    const Json report = WatchFromTheMenu(folder.Path());
    EXPECT_TRUE(InOrder(Screens(report), kWatchedAndBack)) << report["screens"].dump(1) << report["errors"].dump(1);
    for (const auto& error : report["errors"])
        EXPECT_EQ(error.get<std::string>().find("No button"), std::string::npos) << error;
    EXPECT_EQ(report["exitCode"], nullptr);

    // The watched run was nobody's new run: no game counted, the kept replay the same file.
    EXPECT_EQ(report["save"]["GamesPlayed"], 0);
    const std::vector<ReplayLibrary::Entry> kept = ReplayLibrary(folder.Path(), Engine::FileSystem::Default()).List();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(*Engine::FileSystem::Default().ReadAll(kept[0].path), bytes);
}

// A row of the online board is watched from the server's copy of its replay.
TEST(WatchReplay, TheOnlineBoardsRowIsWatchedFromTheServersCopyOfItsReplay)
{
    const Engine::TemporaryFolder folder("zarnith-watch-online-test-");
    std::optional<TestSupport::ServerProcess> server(std::in_place, std::vector<std::string>{
        "--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "1"});
    ASSERT_TRUE(server->Started()) << server->Output();
    const std::string url = "http://127.0.0.1:" + std::to_string(server->Port());
    Json run = Json::parse(R"({"mode": "Survival", "autoplay": true, "seed": 9, "maxSeconds": 8})");
    run["leaderboardServer"] = url;
    ASSERT_EQ(RunScenario(run.dump(), folder.Path() / "player")["runsNotSent"], 0);

    // Another player's game, with no replay of its own: the row's replay can only come from the server.
    const Json report = WatchFromTheMenu(folder.Path() / "watcher", url);
    EXPECT_TRUE(InOrder(Screens(report), kWatchedAndBack)) << report["screens"].dump(1) << report["errors"].dump(1);
    EXPECT_TRUE(report["shownErrors"].empty()) << report["shownErrors"];
    EXPECT_TRUE(ReplayLibrary(folder.Path() / "watcher", Engine::FileSystem::Default()).List().empty());
}

TEST(WatchReplay, AReplayTheServerCannotGiveIsAnErrorAndTheLeaderboardStays)
{
    httplib::Server http;
    http.Get("/v1/leaderboards/survival", [](const auto&, auto& response) {
        response.set_content(R"({"board": "survival", "total": 1, "entries": [{"rank": 1, "name": "Ann", "score": 70,
                                 "date": "2026-12-25T14:50:00Z", "runId": "0441fc0132e3d4e11ff9317e9c836ee7"}]})",
                             "application/json");
    });
    const int port = http.bind_to_any_port("127.0.0.1");
    std::thread serving([&http] { http.listen_after_bind(); });
    const Engine::TemporaryFolder folder("zarnith-watch-lost-test-");
    const Json report = WatchFromTheMenu(folder.Path(), "http://127.0.0.1:" + std::to_string(port));
    http.stop();
    serving.join();

    ASSERT_EQ(report["shownErrors"].size(), 1u) << report["shownErrors"];
    EXPECT_EQ(report["shownErrors"][0]["title"], "Replay");
    EXPECT_NE(report["shownErrors"][0]["message"].get<std::string>().find("no longer keeps"), std::string::npos);
    const std::vector<std::string> screens = Screens(report);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "ActivityChanged SurvivalMode"), 0);
    EXPECT_EQ(report["exitCode"], nullptr);
}
