#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "Gameplay/Levels/LevelFile.h"
#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;
using Json = Replay::Json;

namespace
{
std::string File(const std::string& name, const std::string& text, float secondsPerInterval = 0.3f)
{
    LevelFile level;
    level.name = name;
    level.text = text;
    level.secondsPerInterval = secondsPerInterval;
    level.author = "Someone else";
    return level.Write();
}

std::string Repeat(const std::string& part, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// Bonuses (0) and enemies (1) from every side, one at a time: the bot lets the bonuses in and keeps
// the enemies out.
const std::string kBeatable = "A1 P B0 P\nC1 P D0 P\nA0 P B1 P\n";
// Enemies from all four corners at once: two always meet the open diagonal.
const std::string kUnbeatable = "P P ABCD1 P\n";

httplib::Result Publish(httplib::Client& client, const std::string& body, const std::string& authorization)
{
    return client.Post("/v1/levels", httplib::Headers{{"Authorization", authorization}}, body, "application/json");
}

httplib::Result SubmitRun(httplib::Client& client, const Replay& run, const std::string& authorization)
{
    return client.Post("/v1/runs", httplib::Headers{{"Authorization", authorization}}, run.Encode(), "application/json");
}

Json Body(const httplib::Result& result) { return result ? Json::parse(result->body, nullptr, false) : Json(); }
int Status(const httplib::Result& result) { return result ? result->status : -1; }

// The bot's run of a shared level, as a player's game records it.
Replay BotRun(const std::string& text, float secondsPerInterval)
{
    Json scenario{{"mode", "Level"}, {"autoplay", true}, {"seed", 5},
                  {"level", {{"text", text}, {"secondsPerInterval", secondsPerInterval}}}};
    ScenarioRunner runner(Scenario::Parse(scenario.dump()), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    Replay replay = runner.RecordedReplay().value();
    replay.playerId = "ada";
    replay.playerName = "Ada";
    return replay;
}

void ShareAndCheck(const std::string& storage)
{
    TestSupport::ServerProcess server({"--storage", storage, "--workers", "2", "--levels-per-player", "2",
                                       "--level-burst", "4", "--levels-per-hour", "1"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    const std::string kAda = "Bearer " + TestSupport::RegisterPlayer(client, "ada", "Ada");
    const std::string kBob = "Bearer " + TestSupport::RegisterPlayer(client, "bob", "Bob");
    ASSERT_GT(kAda.size(), 7u);

    const httplib::Result shared = Publish(client, File("First steps", kBeatable), kAda);
    ASSERT_EQ(Status(shared), 201) << (shared ? shared->body : "no answer");
    const std::string id = Body(shared)["id"];
    EXPECT_EQ(id, LevelFile::IdOf(kBeatable, 0.3f));
    EXPECT_EQ(Body(shared)["name"], "First steps");
    EXPECT_EQ(Body(shared)["author"], "Ada"); // the account's name, whatever the file says
    // The same moves and beat under another name, by another player, written otherwise: one level.
    const httplib::Result twice = Publish(client, File("Copy", "A1 P B0 P C1 P D0 P A0 P B1 P"), kBob);
    EXPECT_EQ(Status(twice), 200);
    EXPECT_EQ(Body(twice)["id"], id);
    EXPECT_EQ(Body(twice)["name"], "First steps");

    const struct
    {
        std::string body;
        std::string token;
        int status;
        const char* message;
    } refused[] = {
        {File("Wall", kUnbeatable), kAda, 422, "the bot cannot beat this level: an enemy gets in at"},
        {File("Typo", "A1 X9 B0\n"), kAda, 400, "the level's text cannot be read: Unknown move X9"},
        {File("Long", Repeat("P ", LevelFile::kMostMoves + 1)), kAda, 400, "moves; at most"},
        {File("Slow", kBeatable, 20.0f), kAda, 400, "seconds per interval must be from"},
        {File("Bell\a", kBeatable), kAda, 400, "holds a control or direction character"},
        {File(std::string(40, 'n'), kBeatable), kAda, 400, "is longer than 32 characters"},
        {"{\"format\": \"zarnith-level\"", kAda, 400, "not JSON"},
        {File("Fine", kBeatable), "Bearer short", 401, "Authorization: Bearer TOKEN"},
        {File("Fine", kBeatable), "Bearer " + std::string(64, 'a'), 401, "the token is no player's"},
        {File("Fine", kBeatable), "", 401, "Authorization: Bearer TOKEN"},
    };
    for (const auto& c : refused)
    {
        const httplib::Result result = Publish(client, c.body, c.token);
        EXPECT_EQ(Status(result), c.status) << c.message;
        EXPECT_NE(Body(result).value("error", "").find(c.message), std::string::npos) << (result ? result->body : "");
    }

    // A run of the shared level joins its board and counts as a play; a level never shared has no board.
    const Replay run = BotRun(kBeatable, 0.3f);
    ASSERT_EQ(run.Board(), "custom-" + id + "-normal");
    const httplib::Result stored = SubmitRun(client, run, kAda);
    ASSERT_EQ(Status(stored), 201) << (stored ? stored->body : "no answer");
    const Json board = Body(client.Get("/v1/leaderboards/" + run.Board()));
    ASSERT_EQ(board["entries"].size(), 1u);
    EXPECT_EQ(board["entries"][0]["score"], run.claim.score);
    const Replay unshared = BotRun("A1 B1 C1 D1\n", 0.3f);
    const httplib::Result stray = SubmitRun(client, unshared, kAda);
    EXPECT_EQ(Status(stray), 422);
    EXPECT_NE(Body(stray).value("error", "").find("a level nobody has shared"), std::string::npos);

    const Json one = Body(client.Get("/v1/levels/" + id));
    EXPECT_EQ(one["plays"], 1);
    EXPECT_EQ(one["best"], run.claim.score);
    EXPECT_EQ(one["removed"], false);
    EXPECT_EQ(LevelFile::Parse(one["file"].get<std::string>()).text, kBeatable);
    EXPECT_EQ(Status(client.Get("/v1/levels/" + std::string(32, 'f'))), 404);
    EXPECT_EQ(Status(client.Get("/v1/levels/not-an-id")), 400);

    // The cap: Ada's second level is taken, her third is not.
    const std::string second = "A1 B1 C1 D1\n";
    ASSERT_EQ(Status(Publish(client, File("Second", second), kAda)), 201);
    const httplib::Result third = Publish(client, File("Third", "D1 C1 B1 A1\n"), kAda);
    EXPECT_EQ(Status(third), 403);
    EXPECT_NE(Body(third).value("error", "").find("the most one player may"), std::string::npos);

    const Json newest = Body(client.Get("/v1/levels?sort=new&limit=10"));
    EXPECT_EQ(newest["total"], 2);
    ASSERT_EQ(newest["levels"].size(), 2u);
    // The browser's page of shared levels shows their names as text and links their boards.
    const httplib::Result html = client.Get("/levels");
    ASSERT_EQ(Status(html), 200);
    EXPECT_NE(html->body.find("First steps"), std::string::npos);
    EXPECT_NE(html->body.find("/boards/custom-" + id + "-normal"), std::string::npos);
    const Json top = Body(client.Get("/v1/levels?sort=top&offset=0&limit=1"));
    ASSERT_EQ(top["levels"].size(), 1u);
    EXPECT_EQ(top["levels"][0]["id"], id); // played once, the other never
    EXPECT_EQ(Status(client.Get("/v1/levels?sort=old")), 400);
    EXPECT_EQ(Status(client.Get("/v1/levels?limit=0")), 400);

    // Only the author removes a level; its board is kept but takes no more runs.
    EXPECT_EQ(Status(client.Delete("/v1/levels/" + id, httplib::Headers{{"Authorization", kBob}})), 403);
    EXPECT_EQ(Status(client.Delete("/v1/levels/" + id, httplib::Headers{{"Authorization", kAda}})), 200);
    EXPECT_EQ(Body(client.Get("/v1/levels"))["total"], 1);
    EXPECT_EQ(Body(client.Get("/v1/levels/" + id))["removed"], true);
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/" + run.Board()))["total"], 1);
    Replay later = BotRun(kBeatable, 0.3f);
    later.playerId = "bob";
    EXPECT_EQ(Status(SubmitRun(client, later, kBob)), 410);
    EXPECT_EQ(Status(Publish(client, File("Again", kBeatable), kBob)), 410);

    // Bob's levels come at the pace allowed: a burst of four bot runs, then a wait.
    int limited = 0;
    for (int i = 0; i < 6; ++i)
        limited += Status(Publish(client, File("Flood", Repeat("P ", static_cast<std::size_t>(i + 1)) + "A1\n"), kBob)) == 429;
    EXPECT_GT(limited, 0);
}
} // namespace

TEST(LevelService, SqliteSharesOnlyLevelsTheBotBeats)
{
    const Engine::TemporaryFolder folder("zarnith-levels-test-");
    ShareAndCheck("sqlite:" + (folder.Path() / "levels.sqlite").string());
}

TEST(LevelService, PostgresqlSharesOnlyLevelsTheBotBeats)
{
    TestSupport::TemporaryPostgres postgres;
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    ShareAndCheck(postgres.Url());
}
