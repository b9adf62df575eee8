/*
 * Plays a replay link against a real server on the loopback address. The test records a run in its
 * own process, registers the run's player, uploads the replay with that player's token, and then
 * starts the game with a link made of host, port and run id. The upload must come first, since the
 * game gets the run from the server and not from a local file.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <string>

#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ChildProcess.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;

// A zarnith://replay link plays the server's copy of the run as Watch does; a run the server does
// not keep, or a server that does not answer, is an error that says so.
TEST(ReplayLinkMode, WatchesTheRunALinkNamesFromItsServer)
{
    const Engine::TemporaryFolder folder("zarnith-link-test-");
    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "1"});
    ASSERT_TRUE(server.Started()) << server.Output();
    ScenarioRunner runner(Scenario::Parse(R"({"mode": "Level", "levelId": 1, "autoplay": true, "seed": 4})"), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    const Replay replay = runner.RecordedReplay().value();
    httplib::Client client = server.Client();
    // Registered under the id already written in the replay, so the token and the uploaded run
    // name the same player.
    const std::string token = TestSupport::RegisterPlayer(client, replay.playerId, "Watcher");
    const httplib::Result stored =
        client.Post("/v1/runs", {{"Authorization", "Bearer " + token}}, replay.Encode(), "application/json");
    // The result is false when no answer came, so it is tested before the status or the body is
    // read.
    ASSERT_TRUE(stored && stored->status == 201) << (stored ? stored->body : "no answer");

    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    const std::filesystem::path picture = folder.Path() / "watched.png";
    const TestSupport::ProcessResult watched = TestSupport::RunGame(
        "zarnith://replay/" + host + "/" + replay.runId + " --screenshot " + picture.string() + " --frames 200");
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_NE(watched.out.find("Screenshot saved"), std::string::npos) << watched.out;
    EXPECT_TRUE(std::filesystem::exists(picture));

    // The first link reaches the running server with an id that was not uploaded; the second keeps
    // the real run id but names a port other than the server's. The two messages show which part
    // failed.
    const struct
    {
        std::string link;
        const char* why;
    } failures[] = {
        {"zarnith://replay/" + host + "/" + std::string(32, 'a'), "no longer keeps this replay"},
        {"zarnith://replay/127.0.0.1:" + std::to_string(TestSupport::FreeLoopbackPort()) + "/" + replay.runId,
         "cannot be reached"},
    };
    for (const auto& failure : failures)
    {
        // The picture of the successful run still exists at this path, so a refusal is judged by
        // its exit code and message, not by the file.
        const TestSupport::ProcessResult refused =
            TestSupport::RunGame(failure.link + " --screenshot " + picture.string() + " --frames 2");
        EXPECT_EQ(refused.exitCode, 2) << failure.link;
        EXPECT_NE(refused.err.find(failure.why), std::string::npos) << refused.err;
    }
}
