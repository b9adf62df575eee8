#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Net/LoopbackDaytimeServer.h"
#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;
using TestSupport::LoopbackDaytimeServer;

// A first login day counted at a game over: the dialog shows its result, then the skin the run
// unlocked, then the daily row; Claim shows the day's skin as a new one, and the row closes after
// it, before the dialog's buttons come.
TEST(OnlineInstaller, TheDailyRowComesAfterTheResultAndTheNewSkinsAndClaimShowsTheDaysSkin)
{
    LoopbackDaytimeServer server("\n58863 20-01-15 08:30:00 00 0 0 0.0 UTC(NIST) *\n");
    Json scenario = Json::parse(R"({"mode": "Game", "maxSeconds": 24, "seed": 3, "actions": [
        {"time": 3, "press": "Continue"}, {"time": 4, "press": "Survival"}, {"time": 6, "tap": true},
        {"time": 12.5, "press": "Cancel"}, {"time": 15, "press": "Continue"}, {"time": 17, "press": "Claim"},
        {"time": 18, "press": "Continue"}, {"time": 20, "press": "Exit"}]})");
    scenario["timeServers"] = Json::array({server.Address()});
    const Json report = TestSupport::RunScenario(scenario.dump());
    std::vector<std::string> end;
    for (const std::string& screen : TestSupport::Screens(report))
        if (!end.empty() || screen == "PopupShown GameOverPopup")
            end.push_back(screen);
    EXPECT_EQ(end, (std::vector<std::string>{"PopupShown GameOverPopup", "PopupShown UnlockedSkinPopup",
                                             "PopupHidden UnlockedSkinPopup", "PopupShown DailyRewardPopup",
                                             "PopupShown UnlockedSkinPopup", "PopupHidden UnlockedSkinPopup",
                                             "PopupHidden DailyRewardPopup", "PopupHidden GameOverPopup",
                                             "ActivityChanged MainMenu"}));
    EXPECT_EQ(report["daysLoggedIn"], 1);
    EXPECT_EQ(report["dailyRewardShown"], 1);
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
    // The result had its second alone before anything came over it.
    double over = 0.0, firstOver = 0.0;
    for (const Json& entry : report["screens"])
    {
        if (entry["name"] == "GameOverPopup" && entry["event"] == "PopupShown")
            over = entry["time"].get<double>();
        if (entry["event"] == "PopupShown" && firstOver == 0.0 && over > 0.0 && entry["name"] != "GameOverPopup")
            firstOver = entry["time"].get<double>();
    }
    EXPECT_GE(firstOver - over, 1.0);
}
