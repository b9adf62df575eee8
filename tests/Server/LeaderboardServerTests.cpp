/*
 * Starts the leaderboard server as a process of its own and talks to it over HTTP, as a game
 * client would. Replays are recorded by the scenario runner once per test process and shared by
 * the tests, while each test gets fresh storage and its own server. The larger checks take a
 * storage address, so SQLite and PostgreSQL go through the same steps. A player has to be
 * registered before submitting, since every accepted run needs the token of the player it names.
 * Further tests cover costly replays, killed verifiers, request budgets, keep-alive and a lost
 * database.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <vector>

#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;
using Json = Replay::Json;

namespace
{
// The bot's runs, recorded once for every engine: three levels, a spiral one and survival runs
// of three lengths (so three scores) by three players.
struct Runs
{
    // All by ada; the tests pick them by index, so their order matters.
    std::vector<Replay> levels;
    // In order of length, 10, 25 and 40 seconds, which the tests rely on as worst score first.
    std::vector<Replay> survival;
    Replay improved; // the first survival player's longer run
    Replay lost;     // a survival run that ended by declining the continue offer
};

// Plays the scenario to its end and puts the player's id and name on the recorded replay
// afterwards. value() throws if the run left no replay, so a broken scenario stops the test at
// once.
Replay Record(const std::string& scenario, const std::string& player)
{
    ScenarioRunner runner(Scenario::Parse(scenario), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    Replay replay = runner.RecordedReplay().value();
    replay.playerId = player;
    replay.playerName = "Player " + player;
    return replay;
}

const Runs& BotRuns()
{
    // Recorded on the first call and kept for the process, so run ids and encoded bytes stay the
    // same wherever a test refers to them. Initialisation of a local static is thread-safe, which
    // matters because sender threads reach this through HoldUp.
    static const Runs runs = [] {
        Runs made;
        for (const char* level : {R"("levelId": 1)", R"("levelId": 2)", R"("levelId": 5)", R"("levelId": 2, "gameplayMode": "Spiral")"})
            made.levels.push_back(Record(std::string(R"({"mode": "Level", "autoplay": true, "seed": 4, )") + level + "}", "ada"));
        int seconds = 10;
        for (const char* player : {"bob", "cyd", "dee"})
        {
            made.survival.push_back(Record(R"({"mode": "Survival", "autoplay": true, "seed": 8, "maxSeconds": )" +
                                               std::to_string(seconds) + "}",
                                           player));
            seconds += 15;
        }
        // The same seed as the other survival runs but 55 seconds long, 15 more than the longest
        // of them, to beat every score on the board.
        made.improved = Record(R"({"mode": "Survival", "autoplay": true, "seed": 8, "maxSeconds": 55})", "bob");
        made.lost = Record(R"({"mode": "Survival", "seed": 3, "taps": [0.5]})", "eve");
        return made;
    }();
    return runs;
}

// With exceptions turned off, a body that is not JSON gives a discarded value instead of throwing;
// no answer at all gives null.
Json Body(const httplib::Result& result) { return result ? Json::parse(result->body, nullptr, false) : Json(); }

// -1 stands for no answer, so a dropped connection fails the comparison with a status instead of
// dereferencing an empty result.
int Status(const httplib::Result& result) { return result ? result->status : -1; }

httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }


// Takes the body as plain text, not as a Replay, so that damaged and oversized bodies can be sent
// the same way.
httplib::Result Submit(httplib::Client& client, const std::string& body, const std::string& token)
{
    return client.Post("/v1/runs", Bearer(token), body, "application/json");
}

// Every engine serves the same interface; PostgreSQL runs in a server of the test's own.
void ServeAndCheck(const std::string& storage)
{
    // The limits fit the cases below: 65536 bytes is under the 70000 byte body, and 17 submissions
    // come before the flood, within the burst of 30. One submission a minute refills so slowly
    // that 40 more must run out.
    TestSupport::ServerProcess server({"--storage", storage, "--workers", "3", "--max-replay-bytes", "65536",
                                       "--submissions-per-minute", "1", "--submission-burst", "30"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    const Json health = Body(client.Get("/health"));
    EXPECT_EQ(health["status"], "ok");

    const Runs& runs = BotRuns();
    std::map<std::string, std::string> tokens;
    for (const char* player : {"ada", "bob", "cyd", "dee", "eve"})
        tokens[player] = TestSupport::RegisterPlayer(client, player, std::string("Player ") + player);
    // Signs each run with the token of the player it names, so these submissions are not refused
    // for their sender.
    const auto submit = [&](const Replay& run) { return Submit(client, run.Encode(), tokens[run.playerId]); };
    // Only ada sends level runs, so each is first on its board.
    for (const Replay& run : runs.levels)
    {
        const httplib::Result stored = submit(run);
        ASSERT_EQ(Status(stored), 201) << (stored ? stored->body : "no answer");
        EXPECT_EQ(Body(stored)["board"], run.Board());
        EXPECT_EQ(Body(stored)["rank"], 1);
        EXPECT_EQ(Body(stored)["score"], run.claim.score);
    }
    // Survival runs come in worst first and end up best first.
    for (const Replay& run : runs.survival)
        ASSERT_EQ(Status(submit(run)), 201);
    const Json board = Body(client.Get("/v1/leaderboards/survival?offset=0&limit=50"));
    EXPECT_EQ(board["board"], "survival");
    EXPECT_EQ(board["total"], 3);
    ASSERT_EQ(board["entries"].size(), 3u);
    // The board is the submission order reversed: entry 0 is survival[2], dee's 40 second run, and
    // entry 2 is bob's 10 second one.
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Replay& run = runs.survival[2 - i];
        EXPECT_EQ(board["entries"][i]["rank"], i + 1);
        EXPECT_EQ(board["entries"][i]["name"], run.playerName);
        EXPECT_EQ(board["entries"][i]["score"], run.claim.score);
        EXPECT_EQ(board["entries"][i]["runId"], run.runId);
    }
    EXPECT_GT(runs.survival[2].claim.score, runs.survival[0].claim.score);
    // The second entry fetched alone still has rank 2: ranks count from the top of the board, not
    // of the page.
    const Json page = Body(client.Get("/v1/leaderboards/survival?offset=1&limit=1"));
    ASSERT_EQ(page["entries"].size(), 1u);
    EXPECT_EQ(page["entries"][0]["rank"], 2);
    const Json rank = Body(client.Get("/v1/players/bob/rank?board=survival"));
    EXPECT_EQ(rank["rank"], 3);
    EXPECT_EQ(rank["score"], runs.survival[0].claim.score);
    EXPECT_EQ(Status(client.Get("/v1/players/nobody/rank?board=survival")), 404);
    // A player's better run takes their place; the board still counts each player once.
    ASSERT_GT(runs.improved.claim.score, runs.survival[2].claim.score);
    // bob moves from third to first and pushes dee to 2 and cyd to 3, with the total still 3.
    const httplib::Result improved = submit(runs.improved);
    ASSERT_EQ(Status(improved), 201);
    EXPECT_EQ(Body(improved)["rank"], 1);
    EXPECT_EQ(Body(client.Get("/v1/players/cyd/rank?board=survival"))["rank"], 3);
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/survival"))["total"], 3);
    // Makes sure the recording ended the way this case needs. eve is then the fourth player on the
    // board, behind the other three.
    ASSERT_EQ(runs.lost.claim.result, GameplayResult::SurvivalLost);
    const httplib::Result lost = submit(runs.lost);
    ASSERT_EQ(Status(lost), 201) << (lost ? lost->body : "no answer");
    EXPECT_EQ(Body(lost)["rank"], 4);

    // The replay of an entry comes back byte for byte; the same run again is not a second entry.
    const httplib::Result replay = client.Get("/v1/runs/" + runs.levels[0].runId + "/replay");
    ASSERT_EQ(Status(replay), 200);
    EXPECT_EQ(replay->body, runs.levels[0].Encode());
    // Sending a stored run again is answered with 200 and its id, where a new one gets 201, so a
    // client that missed the first answer can repeat it.
    const httplib::Result again = submit(runs.levels[0]);
    EXPECT_EQ(Status(again), 200);
    EXPECT_EQ(Body(again)["id"], runs.levels[0].runId);
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/" + runs.levels[0].Board()))["total"], 1);

    // Refused: tampered runs, another version, what is no replay, too much.
    Replay moved = runs.levels[1];
    // Each altered copy gets a run id of its own; under the old one it would count as another
    // submission of a run already stored.
    moved.runId = std::string(32, 'a');
    // Times are in microseconds, so the middle tap moves by 50 ms while the claim stays as it was.
    moved.taps[moved.taps.size() / 2] += 50000;
    Replay scored = runs.levels[1];
    scored.runId = std::string(32, 'b');
    // Leaves the taps alone and raises only the claimed score, so replaying the run gives one
    // point less than it says.
    scored.claim.score += 1;
    Json newer = Json::parse(runs.levels[2].Encode());
    newer["runId"] = std::string(32, 'c');
    newer["simulationVersion"] = Replay::kSimulationVersion + 1;
    Replay impossible = runs.levels[2];
    impossible.runId = std::string(32, 'd');
    // A tap five seconds after the claimed end contradicts the replay itself, so it is refused as
    // malformed with 400 and not as unverified with 422.
    impossible.taps.push_back(impossible.claim.endTime + 5000000);
    // 400 is for a body that is no consistent replay, 422 for a readable one the server will not
    // vouch for, and 413 for one over the size limit.
    const struct
    {
        std::string body;
        int status;
        const char* message;
    } refused[] = {
        {moved.Encode(), 422, "does not verify"},
        {scored.Encode(), 422, "does not verify: the run scores"},
        {newer.dump(), 422, "another version"},
        {impossible.Encode(), 400, "a tap comes after the end"},
        {"{\"format\": \"zarnith-replay\"", 400, "damaged replay"},
        {"\x7f\x45\x4c\x46", 400, "damaged replay"},
        {std::string(70000, 'x'), 413, "larger than this server accepts"},
    };
    for (const auto& c : refused)
    {
        const httplib::Result result = Submit(client, c.body, tokens["ada"]);
        EXPECT_EQ(Status(result), c.status) << c.message;
        // Looks for a fragment of the error text, which ties the refusal to its reason and leaves
        // the rest of the wording free.
        EXPECT_NE(Body(result).value("error", "").find(c.message), std::string::npos) << (result ? result->body : "");
    }
    // Well-formed but unknown things get 404, as the id of 32 e's does; a limit out of range or an
    // id that is not hexadecimal gets 400.
    EXPECT_EQ(Status(client.Get("/v1/leaderboards/level-x-normal")), 404);
    EXPECT_EQ(Status(client.Get("/v1/leaderboards/survival?limit=1000")), 400);
    EXPECT_EQ(Status(client.Get("/v1/runs/nothex/replay")), 400);
    EXPECT_EQ(Status(client.Get("/v1/runs/" + std::string(32, 'e') + "/replay")), 404);

    // A flood from one client runs out of its submissions; the server goes on serving.
    int limited = 0;
    // Just how many are refused depends on the time the loop takes, since the budget refills, so
    // only the presence of 429 is checked.
    for (int i = 0; i < 40; ++i)
        limited += Status(Submit(client, "flood", tokens["ada"])) == 429 ? 1 : 0;
    EXPECT_GT(limited, 0);
    EXPECT_EQ(Status(client.Get("/health")), 200);
    // bob's longer run is still on top, so neither the refused replays nor the flood disturbed the
    // board.
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/survival"))["entries"][0]["runId"], runs.improved.runId);
}

// Accounts: who registers gets a token, only the token's player submits under their id, and the
// name is the account's to change. Answers the tokens handed out.
std::vector<std::string> CheckAccounts(const std::string& storage)
{
    // The burst of 100 is well above the submissions made here, so no 429 can stand in for an
    // expected 401 or 403.
    TestSupport::ServerProcess server({"--storage", storage, "--workers", "1", "--submission-burst", "100"});
    // EXPECT and not ASSERT, because Google Test's ASSERT macros return without a value and this
    // function returns one.
    EXPECT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    const auto post = [&client](const std::string& body) { return client.Post("/v1/players", body, "application/json"); };

    // Spaces round the name are trimmed. Without an id in the request the server makes one up, 32
    // hexadecimal digits long.
    const httplib::Result made = post(R"({"name": "  Ann  "})");
    EXPECT_EQ(Status(made), 201);
    const Json ann = Body(made);
    EXPECT_EQ(ann["name"], "Ann");
    EXPECT_TRUE(std::regex_match(ann.value("id", ""), std::regex("[0-9a-f]{32}"))) << ann;
    EXPECT_TRUE(std::regex_match(ann.value("token", ""), std::regex("[0-9a-f]{64}"))) << ann;
    // Names need not be unique: a second Ann gets an account and a token of her own.
    EXPECT_NE(Body(post(R"({"name": "Ann"})"))["token"], ann["token"]);

    // Names must have visible text, no control characters and at most 24 characters. Length is
    // counted in characters: 25 letters x are refused, while the row of accented letters, two
    // UTF-8 bytes each, passes with more bytes than that. Order matters for the ids, since the
    // second claim on ada gets 409 only after the first succeeded.
    const struct
    {
        std::string body;
        int status;
    } registrations[] = {
        {R"({"name": ""})", 400},
        {R"({"name": "   "})", 400},
        {R"({"name": "a\u0001b"})", 400},
        {R"({"name": "a\u0085b"})", 400},
        {R"({"name": "a\u007fb"})", 400},
        {"{\"name\": \"a\xff\"}", 400},
        {Json{{"name", std::string(25, 'x')}}.dump(), 400},
        {R"({"name": 7})", 400},
        {"not json", 400},
        {R"({"name": "Bo", "id": "../etc"})", 400},
        {R"({"name": "Bo", "id": ""})", 400},
        {Json{{"name", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"}}.dump(), 201},
        {R"({"name": "<b>Ada</b>", "id": "ada"})", 201},
        {R"({"name": "Someone", "id": "ada"})", 409},
        {R"({"name": "Bob", "id": "bob"})", 201},
    };
    // Filled from the 201 answers by account id; the checks below need the entries for ada and
    // bob.
    std::map<std::string, std::string> tokens;
    for (const auto& c : registrations)
    {
        const httplib::Result result = post(c.body);
        EXPECT_EQ(Status(result), c.status) << c.body << " -> " << (result ? result->body : "no answer");
        const Json answer = Body(result);
        if (Status(result) == 201)
            tokens[answer["id"]] = answer["token"];
        else
            EXPECT_TRUE(answer.contains("error")) << c.body;
    }

    // Submissions: a token or 401, and the token's own player or 403.
    const Replay& run = BotRuns().levels[0];
    // The checks below depend on this: the 403 for bob and the 201 for ada only make sense for a
    // run that names ada.
    EXPECT_EQ(run.playerId, "ada");
    const std::string body = run.Encode();
    // The body is one the server accepts further down, so what is refused here is the missing or
    // wrong header.
    EXPECT_EQ(Status(client.Post("/v1/runs", body, "application/json")), 401);
    // In turn: a token of the right form that nobody holds, a real one with a digit too many,
    // another scheme, the scheme in lower case, and the token without a scheme.
    for (const std::string& header : {"Bearer " + std::string(64, '0'), "Bearer " + tokens["ada"] + "0", "Basic " + tokens["ada"],
                                      "bearer " + tokens["ada"], tokens["ada"]})
        EXPECT_EQ(Status(client.Post("/v1/runs", {{"Authorization", header}}, body, "application/json")), 401) << header;
    // bob's token is valid, so he is known but not allowed to submit for ada: 403, not 401.
    EXPECT_EQ(Status(Submit(client, body, tokens["bob"])), 403);
    // None of the refused submissions left an entry behind.
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/" + run.Board()))["total"], 0);
    EXPECT_EQ(Status(Submit(client, body, tokens["ada"])), 201);
    // The board shows the account's name, as text, not the name the replay recorded.
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/" + run.Board()))["entries"][0]["name"], "<b>Ada</b>");

    // Renaming: the player's own token only, by the same rules; the board follows.
    const auto put = [&client](const std::string& id, const std::string& token, const std::string& body) {
        return Status(client.Put("/v1/players/" + id, Bearer(token), body, "application/json"));
    };
    // The same distinction as for runs: another player's token gets 403, an unknown or missing one
    // 401.
    EXPECT_EQ(put("ada", tokens["bob"], R"({"name": "Eve"})"), 403);
    EXPECT_EQ(put("ada", std::string(64, 'f'), R"({"name": "Eve"})"), 401);
    EXPECT_EQ(Status(client.Put("/v1/players/ada", R"({"name": "Eve"})", "application/json")), 401);
    EXPECT_EQ(put("ada", tokens["ada"], R"({"name": "a\u0007"})"), 400);
    EXPECT_EQ(put("ada", tokens["ada"], R"({"name": "Ada L."})"), 200);
    // The name changes on an entry stored before the renaming, with no new submission.
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/" + run.Board()))["entries"][0]["name"], "Ada L.");
    EXPECT_EQ(Body(client.Get("/v1/players/ada/rank?board=" + run.Board()))["name"], "Ada L.");
    // The first Ann was registered outside the table, so her token is added by hand.
    std::vector<std::string> handedOut{ann.value("token", "")};
    for (const auto& [id, token] : tokens)
        handedOut.push_back(token);
    return handedOut;
}

// Short survival runs of one player, each its own play.
const std::vector<Replay>& DistinctRuns()
{
    // Sixteen runs with seeds 100 to 115, two seconds each. They have to differ as plays, not just
    // in run id, because the server refuses a play it already holds.
    static const std::vector<Replay> runs = [] {
        std::vector<Replay> made;
        for (int seed = 100; seed < 116; ++seed)
            made.push_back(Record(R"({"mode": "Survival", "autoplay": true, "maxSeconds": 2, "seed": )" + std::to_string(seed) + "}",
                                  "ada"));
        return made;
    }();
    return runs;
}

// A copy of a stored play is no one's new run; of two runs sent at once under one run id, the
// database's unique key stores one and the other hears so (200 for the same run, 409 for another).
void CheckCopiesAndRaces(const std::string& storage)
{
    TestSupport::ServerProcess server({"--storage", storage, "--workers", "4", "--submission-burst", "200"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    const std::string ada = TestSupport::RegisterPlayer(client, "ada", "Ada");
    const std::string mallory = TestSupport::RegisterPlayer(client, "mallory", "Mallory");

    const Replay& original = BotRuns().levels[0];
    // Must be stored first: the two copies below are refused only because this play is already
    // there.
    ASSERT_EQ(Status(Submit(client, original.Encode(), ada)), 201);
    // One copy comes from another player with a valid token, the other from the same player. Both
    // have new run ids, so only the play itself can give them away.
    Replay stolen = original;
    stolen.runId = std::string(32, '7');
    stolen.playerId = "mallory";
    stolen.playerName = "Mallory";
    Replay again = original;
    again.runId = std::string(32, '8');
    for (const auto& [copy, token] : {std::pair(stolen, mallory), std::pair(again, ada)})
    {
        const httplib::Result refused = Submit(client, copy.Encode(), token);
        EXPECT_EQ(Status(refused), 409) << (refused ? refused->body : "no answer");
        EXPECT_NE(Body(refused).value("error", "").find("this play is stored already"), std::string::npos);
    }
    EXPECT_EQ(Body(client.Get("/v1/leaderboards/" + original.Board()))["total"], 1);

    const std::vector<Replay>& runs = DistinctRuns();
    // Eight pairs: i = 0, 4, 8 and 12 send the same run twice, i = 2, 6, 10 and 14 two different
    // plays.
    for (std::size_t i = 0; i + 1 < runs.size(); i += 2)
    {
        // Even pairs send one run twice, odd pairs two runs under the first one's id.
        const bool same = i % 4 == 0;
        Replay second = same ? runs[i] : runs[i + 1];
        // Changes nothing for a repeated run; for two different ones it creates the clash over one
        // id.
        second.runId = runs[i].runId;
        const std::string bodies[2] = {runs[i].Encode(), second.Encode()};
        int statuses[2] = {0, 0};
        // Each thread reads its own body and writes its own status, so no lock is needed; the
        // statuses are read only after both joins.
        std::thread racers[2];
        for (int k = 0; k < 2; ++k)
            racers[k] = std::thread([&, k] {
                // A client for each racer puts the two requests on separate connections, so they
                // can overlap.
                httplib::Client own = server.Client();
                statuses[k] = Status(Submit(own, bodies[k], ada));
            });
        for (std::thread& racer : racers)
            racer.join();
        // Either racer may win, so the statuses are counted and not compared by position.
        EXPECT_EQ(std::count(statuses, statuses + 2, 201), 1) << statuses[0] << " " << statuses[1];
        EXPECT_EQ(std::count(statuses, statuses + 2, same ? 200 : 409), 1) << statuses[0] << " " << statuses[1];
        // What was acknowledged with 201 is what is stored.
        const httplib::Result kept = client.Get("/v1/runs/" + runs[i].runId + "/replay");
        ASSERT_EQ(Status(kept), 200);
        // The index follows the racer that got 201. If the loser had overwritten the winner, the
        // bytes of a differing pair would not match.
        EXPECT_EQ(kept->body, bodies[statuses[0] == 201 ? 0 : 1]);
    }
}
} // namespace

TEST(LeaderboardServer, SqliteStoresOnlyVerifiedRunsAndRanksThem)
{
    // Outlives the server, which is a local of ServeAndCheck, so the database's folder is still
    // there while the server runs.
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    ServeAndCheck("sqlite:" + (folder.Path() / "runs.sqlite").string());
}

TEST(LeaderboardServer, PostgresqlStoresOnlyVerifiedRunsAndRanksThem)
{
    TestSupport::TemporaryPostgres postgres;
    // An empty address means no PostgreSQL could be started; the test then fails with the reason
    // and is not skipped.
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    ServeAndCheck(postgres.Url());
}

TEST(LeaderboardServer, SqliteAccountsSignRunsAndKeepNoTokenInTheClear)
{
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    const std::vector<std::string> tokens = CheckAccounts("sqlite:" + (folder.Path() / "runs.sqlite").string());
    // Four are expected: the first Ann, the account with the accented name, ada and bob. The check
    // keeps the search below from passing with no tokens to look for.
    ASSERT_GT(tokens.size(), 3u);
    // The database's files (the write-ahead log too) hold a hash of each token, never the token.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
    {
        // Read as raw bytes after CheckAccounts has returned, so its server object is already
        // gone.
        const std::string bytes = Engine::FileSystem::Default().ReadAll(file.path()).value_or("");
        for (const std::string& token : tokens)
            EXPECT_EQ(bytes.find(token), std::string::npos) << file.path();
    }
}

TEST(LeaderboardServer, PostgresqlAccountsSignRuns)
{
    TestSupport::TemporaryPostgres postgres;
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    // The returned tokens go unused, as there is no database file here to search.
    CheckAccounts(postgres.Url());
}

TEST(LeaderboardServer, SqliteStoresEachPlayOnceAndOneRunPerId)
{
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    CheckCopiesAndRaces("sqlite:" + (folder.Path() / "runs.sqlite").string());
}

TEST(LeaderboardServer, PostgresqlStoresEachPlayOnceAndOneRunPerId)
{
    TestSupport::TemporaryPostgres postgres;
    ASSERT_FALSE(postgres.Url().empty()) << postgres.Problem();
    CheckCopiesAndRaces(postgres.Url());
}

namespace
{
// The hold-up: a good level replay that claims a day in progress at 1000 frames a second, paused all day.
Replay HoldUp(int i)
{
    Replay replay = BotRuns().levels[0];
    // Gives each i its own id of 32 hexadecimal digits: i = 5 ends in abc005 with zeros before it.
    replay.runId = (std::ostringstream() << std::hex << std::setw(32) << std::setfill('0') << 0xabc000 + i).str();
    replay.frameRate = 1000;
    replay.claim.result = GameplayResult::InProgress;
    // A day in microseconds, 86,400 seconds. The pause covers 86,399 of them, leaving one second
    // of play, yet at 1000 frames a second the day would be 86.4 million frames.
    replay.claim.endTime = 86400000000;
    replay.pauses = {{replay.taps.empty() ? 0 : 1, 86399000000}};
    return replay;
}

// The verifier processes this server has started (children of any of its threads).
std::vector<pid_t> Verifiers(pid_t server)
{
    // Linux lists a child under the thread that started it, so every thread's list is read. With
    // the error code a vanished server gives an empty result and no exception.
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(server) + "/task", error))
    {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;)
            children.push_back(child);
    }
    return children;
}

// A killed process stays as a zombie until its parent collects it, so both a missing stat file and
// state Z count as dead.
bool Dead(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The command name stands in parentheses and may itself contain spaces or a closing one, so
    // the search is for the last. The state letter follows after one space: in "12 (a) b) Z 1" it
    // is the Z.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}
} // namespace

// Replays that ask a verifier for a day of work are refused before they cost one, so while a
// client sends them as fast as it may, the server answers others at once.
TEST(LeaderboardServer, HoldUpReplaysCostNoVerifier)
{
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "2"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    const std::string token = TestSupport::RegisterPlayer(client, "ada", "Ada");
    // Sized before the threads start and never resized, so each sender can write its own element
    // without a lock.
    std::vector<int> statuses(40, 0);
    std::vector<std::thread> senders;
    for (int i = 0; i < 40; ++i)
        senders.emplace_back([&, i] {
            httplib::Client own = server.Client();
            // A sender left waiting for ten seconds gets no answer, so its status becomes -1 and
            // fails the check for 422 or 429.
            own.set_read_timeout(10, 0);
            statuses[i] = Status(Submit(own, HoldUp(i).Encode(), token));
        });
    double slowest = 0.0;
    // These requests run while the senders are at work, each on a new connection. The slowest one
    // is kept, since an average could hide a single long wait.
    for (int i = 0; i < 20; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        httplib::Client other = server.Client();
        other.set_read_timeout(10, 0);
        EXPECT_EQ(Status(other.Get("/health")), 200);
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    for (std::thread& sender : senders)
        sender.join();
    EXPECT_LT(slowest, 2.0);
    // Some may be turned away by the submission limit with 429. At least one 422 is required, to
    // show that the replay itself is refused and not just the rate.
    for (int status : statuses)
        EXPECT_TRUE(status == 422 || status == 429) << status;
    EXPECT_GT(std::count(statuses.begin(), statuses.end(), 422), 0);
    // 99 lies outside the senders' 0 to 39, so this run id is new. The wording is checked only if
    // the budget allows an answer about the replay.
    const httplib::Result refused = Submit(client, HoldUp(99).Encode(), token);
    if (Status(refused) == 422)
        EXPECT_NE(Body(refused).value("error", "").find("does not verify this replay"), std::string::npos) << refused->body;
}

// A verifier killed while it waited for work is noticed and replaced before it is given a run.
TEST(LeaderboardServer, AVerifierThatDiedIdleIsReplaced)
{
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "2",
                                       "--submission-burst", "50"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    const std::string token = TestSupport::RegisterPlayer(client, "ada", "Ada");
    const std::vector<Replay>& runs = DistinctRuns();
    // Uses up runs 0 and 1, which shows that verifying works before the verifiers are killed.
    ASSERT_EQ(Status(Submit(client, runs[0].Encode(), token)), 201);
    ASSERT_EQ(Status(Submit(client, runs[1].Encode(), token)), 201);
    const std::vector<pid_t> verifiers = Verifiers(server.Pid());
    // With an empty list nothing would be killed and the rest would pass without testing anything.
    ASSERT_FALSE(verifiers.empty());
    for (pid_t verifier : verifiers)
        kill(verifier, SIGKILL);
    // SIGKILL takes effect some time after kill() returns, so this polls every 10 ms, for five
    // seconds at most, before sending the next run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::all_of(verifiers.begin(), verifiers.end(), Dead) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Starts at 2 because a run already stored would be answered with 200. Eight runs are more
    // than the two workers, so the server has to keep verifying and not just get through one.
    for (std::size_t i = 2; i < 10; ++i)
    {
        const httplib::Result stored = Submit(client, runs[i].Encode(), token);
        EXPECT_EQ(Status(stored), 201) << (stored ? stored->body : "no answer");
    }
}

// The smaller answers: a body that is not UTF-8, a board of no level, the client behind a proxy,
// and answers over keep-alive that do not wait for the client's delayed acknowledgement.
TEST(LeaderboardServer, AnswersWhatEachRequestDeserves)
{
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    // The test connects from the loopback range named as trusted proxy, which is what makes the
    // server believe the X-Forwarded-For headers below.
    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "1",
                                       "--requests-per-minute", "8", "--trusted-proxy", "127.0.0.0/8"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    // Every client here has a budget of three requests at once; each X-Forwarded-For is a client.
    const auto as = [&client](const std::string& address) { return httplib::Headers{{"X-Forwarded-For", address}}; };
    // Sent without a forwarded address, so it belongs to none of the clients named below.
    const std::string token = TestSupport::RegisterPlayer(client, "ada", "Ada");
    std::string damaged = BotRuns().levels[0].Encode();
    // Swaps one letter inside the name for a byte that cannot occur in UTF-8. The JSON around it
    // and the token stay intact, so the encoding is the reason for the 400.
    damaged.replace(damaged.find("Player ada"), 1, "\xff");
    const httplib::Result utf8 = client.Post("/v1/runs", {{"Authorization", "Bearer " + token}, {"X-Forwarded-For", "10.0.0.1"}},
                                             damaged, "application/json");
    EXPECT_EQ(Status(utf8), 400) << (utf8 ? utf8->body : "no answer");
    // Exactly three requests from this address, all its budget allows at once. A level that does
    // not exist gives 404, while a real one without any runs still has a board and gives 200.
    EXPECT_EQ(Status(client.Get("/v1/leaderboards/level-999999999-normal", as("10.0.0.2"))), 404);
    EXPECT_EQ(Status(client.Get("/v1/leaderboards/level-1-normal", as("10.0.0.2"))), 200);
    EXPECT_EQ(Status(client.Get("/v1/leaderboards/survival", as("10.0.0.2"))), 200);
    int limited = 0;
    // One request more than the budget of three, so at least one has to be refused.
    for (int i = 0; i < 4; ++i)
        limited += Status(client.Get("/health", as("10.0.0.3"))) == 429 ? 1 : 0;
    EXPECT_GT(limited, 0);
    EXPECT_EQ(Status(client.Get("/health", as("10.0.0.4"))), 200); // another client's budget
}

TEST(LeaderboardServer, KeepAliveAnswersDoNotWaitForDelayedAcknowledgements)
{
    const Engine::TemporaryFolder folder("zarnith-server-test-");
    TestSupport::ServerProcess server({"--storage", "sqlite:" + (folder.Path() / "runs.sqlite").string(), "--workers", "1"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    client.set_keep_alive(true);
    // Opens the connection before the clock starts, so connecting is not part of the measured
    // time.
    ASSERT_EQ(Status(client.Get("/health")), 200);
    // 40 answers at 43 ms each would take 1.7 s; without Nagle's wait they take milliseconds.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(Status(client.Get("/v1/leaderboards/survival")), 200);
    // Leaves 20 ms an answer: far more than a quick answer needs, but less than half of what the
    // delayed ones would add up to.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.8);
}

TEST(LeaderboardServer, PostgresqlDownIsUnhealthyWithTheReason)
{
    // Held in an optional so that the database can be taken away in mid-test while the server
    // keeps running.
    std::optional<TestSupport::TemporaryPostgres> postgres(std::in_place);
    ASSERT_FALSE(postgres->Url().empty()) << postgres->Problem();
    TestSupport::ServerProcess server({"--storage", postgres->Url(), "--workers", "1"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client = server.Client();
    // Healthy first, so the 503 below can only come from losing the database.
    EXPECT_EQ(Status(client.Get("/health")), 200);
    postgres.reset();
    // The server still answers without its storage: the status says it is unavailable and the
    // error names the engine.
    const httplib::Result down = client.Get("/health");
    EXPECT_EQ(Status(down), 503);
    EXPECT_EQ(Body(down)["status"], "unavailable");
    EXPECT_NE(Body(down).value("error", "").find("postgresql"), std::string::npos) << (down ? down->body : "");
}
