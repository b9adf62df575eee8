#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ChildProcess.h"
#include "Support/ServerProcess.h"

using Json = nlohmann::ordered_json;

namespace
{
// Plays a level headless with the data folder and leaderboard server given; answers the report.
Json Play(const Engine::TemporaryFolder& folder, int level, const std::string& server)
{
    const std::filesystem::path scenario = folder.Path() / ("level" + std::to_string(level) + ".json");
    std::ofstream(scenario) << Json{{"mode", "Level"}, {"levelId", level}, {"autoplay", true}, {"leaderboardServer", server}}.dump();
    const TestSupport::ProcessResult run =
        TestSupport::RunGame("--headless --scenario " + scenario.string() + " --data-dir " + (folder.Path() / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out, nullptr, false);
}

std::size_t Waiting(const Engine::TemporaryFolder& folder)
{
    std::size_t count = 0;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "data" / "replays" / "outbox", error))
        count += file.path().extension() == ".run" ? 1 : 0;
    return count;
}
} // namespace

// Offline, a finished run waits in the data folder; once the server is there it goes, with the
// runs after it, and a run sent twice is still one entry.
TEST(OnlineSubmission, RunsWaitOfflineAndReachTheServerOnce)
{
    const Engine::TemporaryFolder folder("zarnith-online-test-");
    const Json offline = Play(folder, 2, "http://127.0.0.1:" + std::to_string(TestSupport::FreeLoopbackPort()));
    EXPECT_EQ(offline["runsNotSent"], 1);
    ASSERT_EQ(Waiting(folder), 1u);
    const std::filesystem::path waiting = *std::filesystem::directory_iterator(folder.Path() / "data" / "replays" / "outbox");
    std::string kept;
    {
        std::ifstream in(waiting);
        kept.assign(std::istreambuf_iterator<char>(in), {});
    }

    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "2"});
    ASSERT_TRUE(server.Started()) << server.Output();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
    EXPECT_EQ(Play(folder, 4, url)["runsNotSent"], 0);
    EXPECT_EQ(Waiting(folder), 0u);
    httplib::Client client = server.Client();
    for (const char* board : {"level-2-normal", "level-4-normal"})
    {
        const auto answer = client.Get(std::string("/v1/leaderboards/") + board);
        ASSERT_TRUE(answer);
        EXPECT_EQ(Json::parse(answer->body)["total"], 1) << board;
    }

    // The game registered once, beside its save, readable by the player only; the token is its own.
    const std::filesystem::path account = folder.Path() / "data" / "Account.json";
    ASSERT_TRUE(std::filesystem::exists(account));
    EXPECT_EQ(std::filesystem::status(account).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const Json credentials = Json::parse(std::ifstream(account), nullptr, false);
    const std::string id = credentials.value("Id", "");
    const httplib::Headers bearer{{"Authorization", "Bearer " + credentials.value("Token", "")}};
    const auto renamed = client.Put("/v1/players/" + id, bearer, R"({"name": "Renamed"})", "application/json");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->status, 200) << renamed->body;
    const auto entry = client.Get("/v1/players/" + id + "/rank?board=level-2-normal");
    ASSERT_TRUE(entry);
    EXPECT_EQ(Json::parse(entry->body)["name"], "Renamed");

    // The same run once more (a crash between sending and forgetting it): the server knows its id.
    std::ofstream(waiting) << kept;
    EXPECT_EQ(Play(folder, 4, url)["runsNotSent"], 0);
    const auto again = client.Get("/v1/leaderboards/level-2-normal");
    ASSERT_TRUE(again);
    EXPECT_EQ(Json::parse(again->body)["total"], 1);
}
