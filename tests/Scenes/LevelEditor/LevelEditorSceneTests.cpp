#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <string>

#include "DeveloperTools/LevelEditorController.h"
#include "Persistence/LevelLibrary.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Support/GameScenarios.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;
using Json = TestSupport::ScenarioJson;

namespace
{
Json Get(httplib::Client& client, const std::string& path)
{
    const httplib::Result result = client.Get(path);
    return result && result->status == 200 ? Json::parse(result->body, nullptr, false) : Json();
}

// The bot plays every run; the scenario lasts until the last run has had its end.
std::string OnlineGame(int port, const Json& actions, double seconds)
{
    return Json{{"mode", "Game"}, {"seed", 5}, {"autoplay", true}, {"maxSeconds", seconds},
                {"leaderboardServer", "http://127.0.0.1:" + std::to_string(port)}, {"actions", actions}}
        .dump();
}
} // namespace

// A level's whole way: made in the editor, test-played (its clean run unlocks a skin, which is
// seen off), shared, then on another machine browsed, downloaded, played by the bot and ranked on
// its own board.
TEST(LevelEditorScene, ALevelMadeHereIsSharedDownloadedElsewherePlayedAndRanked)
{
    const Engine::TemporaryFolder server("zarnith-shared-levels-");
    TestSupport::ServerProcess process({"--storage", "sqlite:" + (server.Path() / "runs.sqlite").string(), "--workers", "1"});
    ASSERT_TRUE(process.Started()) << process.Output();
    httplib::Client client = process.Client();

    const Engine::TemporaryFolder maker("zarnith-maker-");
    const Json made = TestSupport::RunScenario(
        OnlineGame(process.Port(), Json::parse(R"([
            {"time": 3.0, "press": "Continue"}, {"time": 4.0, "press": "Create"},
            {"time": 5.0, "press": "CellA1"},
            {"time": 5.2, "press": "CellB3"}, {"time": 5.4, "press": "CellB3"},
            {"time": 5.6, "press": "CellC5"}, {"time": 5.8, "press": "CellD5"}, {"time": 6.0, "press": "Undo"},
            {"time": 6.2, "press": "Faster"}, {"time": 6.4, "press": "TestPlay"},
            {"time": 16.0, "press": "Continue"}, {"time": 21.0, "press": "OK"}, {"time": 21.5, "press": "Exit"},
            {"time": 23.0, "press": "Publish"}, {"time": 24.0, "press": "Publish"},
            {"time": 25.0, "press": "Back"}, {"time": 25.5, "press": "Back"}, {"time": 26.0, "press": "Create"},
            {"time": 27.0, "press": "CellA1"}, {"time": 27.1, "press": "CellA1"},
            {"time": 27.2, "press": "CellB1"}, {"time": 27.3, "press": "CellB1"},
            {"time": 27.4, "press": "CellC1"}, {"time": 27.5, "press": "CellC1"},
            {"time": 27.6, "press": "CellD1"}, {"time": 27.7, "press": "CellD1"},
            {"time": 28.0, "press": "Publish"}
        ])"), 30),
        maker.Path());
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(made).size() <= 1u) << made["errors"].dump(); // the test-play's run
    const std::vector<std::string> screens = TestSupport::Screens(made);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "ActivityChanged LevelMode"), screens.end());
    EXPECT_NE(std::find(screens.begin(), screens.end(), "PopupShown GameOverPopup"), screens.end());

    // The editor kept one file of the level it made (the test-play came back to it) and one of the
    // level the bot cannot beat; the server took only the first, once, though it was shared twice.
    LevelLibrary madeLevels(maker.Path(), Engine::FileSystem::Default());
    ASSERT_EQ(madeLevels.List().size(), 2u);
    const Json shared = Get(client, "/v1/levels?sort=new");
    ASSERT_EQ(shared["total"], 1) << shared.dump();
    const std::string id = shared["levels"][0]["id"];
    const std::optional<LevelFile> level = madeLevels.Find(id);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text, "A0 P B1 P\nC0\n");
    EXPECT_FLOAT_EQ(level->secondsPerInterval, 0.45f);
    EXPECT_EQ(shared["levels"][0]["name"], LevelEditorController::kNewName);

    const Engine::TemporaryFolder player("zarnith-player-");
    const Json played = TestSupport::RunScenario(
        OnlineGame(process.Port(), Json::parse(R"([
            {"time": 3.0, "press": "Continue"}, {"time": 3.5, "press": "LevelSelection"},
            {"time": 4.5, "press": "MyLevels"}, {"time": 5.5, "press": "Browse"}, {"time": 6.5, "press": "Row1"}
        ])"), 20),
        player.Path());
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(played).empty()) << played["errors"].dump();
    const Json notSent = played.value("runsNotSent", Json::array());
    EXPECT_TRUE(notSent.empty()) << notSent.dump();
    const std::optional<LevelFile> downloaded = LevelLibrary(player.Path(), Engine::FileSystem::Default()).Find(id);
    ASSERT_TRUE(downloaded);
    EXPECT_TRUE(downloaded->author);
    EXPECT_TRUE(std::filesystem::exists(player.Path() / "replays" / ("custom-" + id + "-normal.zreplay")));

    const Json board = Get(client, "/v1/leaderboards/custom-" + id + "-normal");
    ASSERT_EQ(board["total"], 1) << board.dump();
    EXPECT_GT(board["entries"][0]["score"].get<int>(), 0);
    EXPECT_EQ(Get(client, "/v1/levels/" + id)["plays"], 1);
    EXPECT_EQ(Get(client, "/v1/levels/" + id)["best"], board["entries"][0]["score"]);
}

// A test from the bar of the beat last pressed is a practice: the part is played, nothing is
// recorded, and the editor opens again on the level.
TEST(LevelEditorScene, TestsFromABarAndComesBackToTheLevel)
{
    const Engine::TemporaryFolder data("zarnith-editor-");
    const Json report = TestSupport::RunScenario(R"({"mode": "Game", "seed": 3, "autoplay": true, "maxSeconds": 30, "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 4.0, "press": "Create"},
        {"time": 5.0, "press": "CellA1"}, {"time": 5.1, "press": "CellB2"}, {"time": 5.2, "press": "CellC3"},
        {"time": 5.3, "press": "CellD4"}, {"time": 5.4, "press": "CellA5"}, {"time": 5.5, "press": "CellB6"},
        {"time": 5.6, "press": "CellC7"}, {"time": 5.8, "press": "CellC5"}, {"time": 6.0, "press": "TestFromHere"},
        {"time": 20.5, "press": "Exit"}, {"time": 22.0, "press": "CellD1"}, {"time": 22.5, "press": "Save"}]})",
                                                 data.Path());
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
    const std::vector<std::string> screens = TestSupport::Screens(report);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "ActivityChanged LevelMode"), screens.end());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "replays"));
    const std::vector<LevelLibrary::Entry> levels = LevelLibrary(data.Path(), Engine::FileSystem::Default()).List();
    ASSERT_EQ(levels.size(), 1u); // the tested file, replaced by the edit after the test
    EXPECT_EQ(levels[0].level.text, "AD0 B0 C0 D0\nAC0 B0 C0\n");
}
