#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Net/LoopbackDaytimeServer.h"
#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;
using TestSupport::LoopbackDaytimeServer;

// A first login day counted at the game over of level 1 (played by the bot): the dialog shows its
// result, then the skin the run unlocked, then the daily row; Claim shows the day's skin as a new
// one, and the row closes after it, before the dialog's buttons come.
TEST(OnlineInstaller, TheDailyRowComesAfterTheResultAndTheNewSkinsAndClaimShowsTheDaysSkin)
{
    LoopbackDaytimeServer server("\n58863 20-01-15 08:30:00 00 0 0 0.0 UTC(NIST) *\n");
    Json scenario = Json::parse(R"({"mode": "Game", "autoplay": true, "maxSeconds": 38, "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 3.5, "press": "LevelSelection"}, {"time": 4.5, "press": "Level 1"},
        {"time": 5.0, "press": "Play"}, {"time": 31.0, "press": "Continue"}, {"time": 33.0, "press": "Claim"},
        {"time": 34.0, "press": "Continue"}, {"time": 36.0, "press": "Exit"}]})");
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
                                             "ActivityChanged LevelSelection"}));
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
