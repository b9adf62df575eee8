#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "Platform/Engine/TemporaryFolder.h"
#include "Support/BackgroundProcess.h"
#include "Support/RecordedReplay.h"
#include "Support/ServerProcess.h"
#include "Support/TemporaryRedis.h"

using namespace Zarnith;
using Json = Replay::Json;

namespace
{
Replay Recorded(const std::string& scenario, const std::string& player)
{
    Replay replay = TestSupport::RecordedReplay(scenario);
    replay.playerId = player;
    replay.playerName = "Queued " + player;
    return replay;
}

Json Body(const httplib::Result& result) { return result ? Json::parse(result->body, nullptr, false) : Json(); }

httplib::Client ClientOf(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(60, 0);
    return client;
}
} // namespace

// The shipped deployment on loopback: HAProxy (with deploy/haproxy.cfg) in front of two API
// servers on one PostgreSQL and one Redis, and a verifier of their queue on its own.
TEST(QueueVerifier, TwoApiServersAndAVerifierBehindHaproxyShareOneLeaderboard)
{
    TestSupport::TemporaryPostgres postgres;
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    const TestSupport::TemporaryRedis redis;
    ASSERT_FALSE(redis.Url().empty()) << redis.Problem();
    const std::vector<std::string> api{"--role", "api", "--storage", postgres.Url(), "--rank-index", redis.Url(),
                                       "--trusted-proxy", "127.0.0.1"};
    TestSupport::ServerProcess first(api);
    TestSupport::ServerProcess second(api);
    ASSERT_TRUE(first.Started()) << first.Output();
    ASSERT_TRUE(second.Started()) << second.Output();
    const Engine::TemporaryFolder folder("zarnith-deployment-test-");
    const TestSupport::BackgroundProcess verifier(
        {ZARNITH_BINARY_DIR "/zarnith-server", "--role", "verifier", "--storage", postgres.Url(), "--workers", "2"},
        folder.Path() / "verifier.log");

    const int balancer = TestSupport::FreeLoopbackPort();
    setenv("ZARNITH_LISTEN", ("127.0.0.1:" + std::to_string(balancer)).c_str(), 1);
    setenv("ZARNITH_API1", ("127.0.0.1:" + std::to_string(first.Port())).c_str(), 1);
    setenv("ZARNITH_API2", ("127.0.0.1:" + std::to_string(second.Port())).c_str(), 1);
    const TestSupport::BackgroundProcess haproxy({"/usr/sbin/haproxy", "-db", "-f", ZARNITH_SOURCE_DIR "/deploy/haproxy.cfg"},
                                                 folder.Path() / "haproxy.log");
    httplib::Client front = ClientOf(balancer);
    for (int tries = 0; tries < 100 && !front.Get("/health"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(front.Get("/health")) << haproxy.LogTail();

    const std::string token = TestSupport::RegisterPlayer(front, "quinn", "Quinn");
    ASSERT_FALSE(token.empty());
    const Replay run = Recorded(R"({"mode": "Level", "levelId": 1, "autoplay": true, "seed": 4})", "quinn");

    // Stored through one server, verified by the verifier, ranked at once by the other.
    httplib::Client one = ClientOf(first.Port());
    const httplib::Result stored = one.Post("/v1/runs", {{"Authorization", "Bearer " + token}}, run.Encode(), "application/json");
    ASSERT_TRUE(stored) << verifier.LogTail();
    ASSERT_EQ(stored->status, 201) << stored->body << verifier.LogTail();
    EXPECT_EQ(Body(stored)["rank"], 1);
    httplib::Client other = ClientOf(second.Port());
    const Json rank = Body(other.Get("/v1/players/quinn/rank?board=" + run.Board()));
    EXPECT_EQ(rank["rank"], 1);
    EXPECT_EQ(rank["runId"], run.runId);
    EXPECT_EQ(rank["name"], "Quinn");

    // Through the balancer, which takes turns between the two, every answer is the same.
    for (int i = 0; i < 4; ++i)
    {
        const Json board = Body(front.Get("/v1/leaderboards/" + run.Board()));
        EXPECT_EQ(board["total"], 1);
        EXPECT_EQ(board["entries"][0]["runId"], run.runId);
    }
    // Both servers now answer the rank and the board from what they read; a change through one
    // server reaches what the other answers at once.
    const httplib::Result renamed = one.Put("/v1/players/quinn", {{"Authorization", "Bearer " + token}},
                                            R"({"name": "Quinn Renamed"})", "application/json");
    ASSERT_TRUE(renamed);
    ASSERT_EQ(renamed->status, 200) << renamed->body;
    EXPECT_EQ(Body(other.Get("/v1/players/quinn/rank?board=" + run.Board()))["name"], "Quinn Renamed");
    EXPECT_EQ(Body(other.Get("/v1/leaderboards/" + run.Board()))["entries"][0]["name"], "Quinn Renamed");

    // A tampered run is refused by the verifier as by a lone server.
    Replay tampered = Recorded(R"({"mode": "Level", "levelId": 2, "autoplay": true, "seed": 4})", "quinn");
    tampered.claim.score += 1;
    const httplib::Result refused = front.Post("/v1/runs", {{"Authorization", "Bearer " + token}}, tampered.Encode(), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422) << refused->body;
    EXPECT_TRUE(verifier.Running()) << verifier.LogTail();
}
