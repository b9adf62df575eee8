/*
 * Runs whole survival scenarios against loopback daytime servers and checks what the daily login
 * makes of their answers, then checks how scenario fields are parsed. Each run gets a fresh
 * runner, so the login count passes from one run to the next only through the data folder the test
 * hands to both. The servers are local objects that must outlive the runs asking them, and their
 * connection counts show whether they were asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "Harnesses/ScenarioRunner.h"
#include "Platform/Net/LoopbackDaytimeServer.h"

using namespace Zarnith;
using Json = Scenario::Json;
using TestSupport::LoopbackDaytimeServer;

namespace
{
// A survival run that ends on its own soon after its one tap, asking these daytime servers.
Json Survival(std::vector<std::string> servers, bool offline = false)
{
    return Json{{"mode", "Survival"}, {"taps", {0.5}}, {"maxSeconds", 120}, {"timeServers", servers}, {"offline", offline}};
}

// Going through text puts the scenario under the same parsing and checks as a written one, so a
// bad field throws here instead of reaching the runner.
Json RunIn(const Json& scenario, const std::filesystem::path& dataDir)
{
    return ScenarioRunner(Scenario::Parse(scenario.dump()), dataDir).Run();
}

// Gives each test its own data folder, so a test starts with no days counted and can still run
// several scenarios on one player's data.
class OnlineScenarioTest : public ::testing::Test
{
protected:
    ~OnlineScenarioTest() override
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
    std::filesystem::path m_dataDir =
        std::filesystem::temp_directory_path() / ("zarnith-online-" + std::to_string(std::random_device()()));
};

TEST_F(OnlineScenarioTest, ANewPlayerOnTwoServerDatesADayApartCountsTwoDaysAndUnlocksTheirSkins)
{
    // Forty minutes apart, but on two UTC days.
    LoopbackDaytimeServer first("\n58863 20-01-15 23:30:00 00 0 0 0.0 UTC(NIST) *\n");
    LoopbackDaytimeServer second("\n58864 20-01-16 00:10:00 00 0 0 0.0 UTC(NIST) *\n");

    const Json one = RunIn(Survival({first.Address()}), m_dataDir);
    EXPECT_EQ(one["result"], "SurvivalLost");
    EXPECT_EQ(one["daysLoggedIn"], 1);
    // The row waits for the rewards of the game-over dialog, which a play scenario stops before.
    EXPECT_EQ(one["dailyRewardShown"], 0);
    // The same folder as the first run is what makes this a second day: the stored count of 1 goes
    // to 2.
    const Json two = RunIn(Survival({second.Address()}), m_dataDir);
    EXPECT_EQ(two["daysLoggedIn"], 2);
    // An assertion, because the indexing below must not run past the end of a shorter array. Two
    // days unlock entries 0 and 1 and leave entry 2 locked.
    ASSERT_GE(two["dailySkins"].size(), 3u);
    EXPECT_EQ(two["dailySkins"][0]["unlocked"], true);
    EXPECT_EQ(two["dailySkins"][1]["unlocked"], true);
    EXPECT_EQ(two["dailySkins"][2]["unlocked"], false);
    EXPECT_TRUE(two["pendingErrors"].empty());

    // The same date again counts nothing and offers nothing.
    const Json again = RunIn(Survival({second.Address()}), m_dataDir);
    EXPECT_EQ(again["daysLoggedIn"], 2);
    EXPECT_EQ(again["dailyRewardShown"], 0);
}

TEST_F(OnlineScenarioTest, OfflineTheDailyLoginErrorIsQueuedOnceAndNoServerIsAsked)
{
    // This server would answer with a valid date, so a count of zero comes from the offline flag
    // and not from a bad reply.
    LoopbackDaytimeServer server("\n58863 20-01-15 08:30:00 00 0 0 0.0 UTC(NIST) *\n");
    const Json report = RunIn(Survival({server.Address()}, true), m_dataDir);
    EXPECT_EQ(report["daysLoggedIn"], 0);
    EXPECT_EQ(server.Connections(), 0);
    // The consent check of the score submission finds no internet either.
    EXPECT_EQ(report["pendingErrors"],
              Json::parse(R"([{"title": "Daily login", "message": "Daily login failed, please check your connectivity"},
                              {"title": "Connection error",
                               "message": "Internet connection failed, please check your connectivity"}])"));
}

TEST_F(OnlineScenarioTest, ServersThatRefuseOrStaySilentLeaveTheCountAndTheRunEndsAfterTheirDeadline)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    // The refusing address comes first, so the single connection to the silent one shows that a
    // refusal does not end the search.
    Json scenario = Survival({"127.0.0.1:" + std::to_string(LoopbackDaytimeServer::RefusingPort()), silent.Address()});
    // Overrides the deadline for this run, so the silent server holds the test up for a fraction
    // of a second.
    scenario["settings"] = Json{{"DateTimeHelper", {{"DeadlineSeconds", 0.3}}}};
    const Json report = RunIn(scenario, m_dataDir);
    EXPECT_EQ(report["daysLoggedIn"], 0);
    EXPECT_EQ(silent.Connections(), 1);
    EXPECT_EQ(report["pendingErrors"].size(), 1u);
}

TEST(OnlineScenarioFields, BadValuesAreRefusedWithTheirReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"mode": "Survival", "timeServers": ["host:0"]})",
         "invalid scenario: \"timeServers\": Invalid server \"host:0\": the port must be a number from 1 to 65535"},
        {R"({"mode": "Survival", "timeServers": "host"})", "\"timeServers\""},
        {R"({"mode": "Survival", "signIn": "Maybe"})", "\"signIn\" must be \"Succeed\" or \"Fail\""},
        {R"({"mode": "Survival", "signInDelay": -1})", "\"signInDelay\" must lie between 0 and 60 seconds"},
        {R"({"mode": "Survival", "now": "yesterday"})", "\"now\": Invalid date \"yesterday\""},
        {R"({"mode": "Survival", "offline": 1})", "\"offline\""},
    };
    for (const auto& [text, message] : cases)
    {
        try
        {
            (void)Scenario::Parse(text);
            // Reached only when parsing did not throw. It records the failure without leaving the
            // loop, so the remaining cases are still tried.
            ADD_FAILURE() << text << " was accepted";
        }
        catch (const ScenarioError& error)
        {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    const Scenario parsed = Scenario::Parse(
        R"({"mode": "Survival", "now": "2030-01-15T08:00:00Z", "signIn": "Fail", "signInDelay": 2, "offline": true})");
    // Milliseconds since 1970 in UTC: 1894694400 seconds times 1000, too large for 32 bits.
    EXPECT_EQ(parsed.nowMillis, 1894694400000);
    EXPECT_TRUE(parsed.offline);
    // The scenario's values replace those in the given settings: Succeed becomes Fail and 0.5
    // becomes 2.0.
    EXPECT_NE(parsed.SettingsText(R"({"LocalGameServices": {"SignIn": "Succeed", "SignInDelay": 0.5}, "Levels": []})")
                  .find(R"("LocalGameServices":{"SignIn":"Fail","SignInDelay":2.0})"),
              std::string::npos);
}
} // namespace
