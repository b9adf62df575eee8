/*
 * Exercises the game services that keep the player profile and the leaderboard in a local data
 * folder. Calls take a callback that is answered on a later frame, so the tests start a request,
 * run the driver and then look at what the callback stored. The fixture shares one temporary
 * folder among the services made in a test, which lets a second instance read what the first one
 * wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/GameServices/LeaderboardDatabase.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Platform/Net/PendingRequests.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
class LocalGameServicesTest : public ::testing::Test
{
protected:
    std::unique_ptr<LocalGameServices> Make(LocalGameServices::SignInOutcome outcome, float delay = 0.5f)
    {
        LocalGameServices::Settings settings;
        settings.SignIn = outcome;
        settings.SignInDelay = delay;
        return std::make_unique<LocalGameServices>(settings, folder.Data());
    }
    // Runs a full second of frames, which outlasts the default delay of 0.5, and fails the test if
    // sign-in was not granted.
    void SignIn(LocalGameServices& services)
    {
        bool done = false;
        services.SignIn([&](bool success, const std::string&) { done = success; });
        driver.RunFor(1.0);
        ASSERT_TRUE(done);
    }
    // Asks for the rows and runs a single frame, which has to be enough for the answer to arrive.
    // The outer optional tells no answer apart from an answer that carries an error.
    std::vector<LeaderboardEntry> Rows(LocalGameServices& services, const std::string& board, int limit = 100)
    {
        std::optional<Engine::Maybe<std::vector<LeaderboardEntry>>> answer;
        services.LoadScores(board, limit, [&](const auto& rows) { answer = rows; });
        driver.Frame();
        EXPECT_TRUE(answer && answer->HasValue()) << (answer ? answer->Error() : "no answer");
        return answer ? answer->Value() : std::vector<LeaderboardEntry>{};
    }

    TestSupport::TemporaryDataFolder folder;
    TestSupport::FrameDriver driver;
};

TEST_F(LocalGameServicesTest, SignInAnswersAfterItsDelayOnALaterFrameAsTheSettingSays)
{
    for (const auto outcome : {LocalGameServices::SignInOutcome::Succeed, LocalGameServices::SignInOutcome::Fail})
    {
        auto services = Make(outcome, 0.5f);
        std::optional<bool> answer;
        std::string error;
        services->SignIn([&](bool success, const std::string& text) {
            answer = success;
            error = text;
        });
        EXPECT_FALSE(answer) << "answered during the call";
        EXPECT_EQ(driver.App().GetService<Moltrask::Net::PendingRequests>().Count(), 1);
        // The delay is 0.5: after 0.4 there must be no answer yet, and 0.2 more brings the total
        // to 0.6, past it. The pending count goes from 1 to 0 over the same span.
        driver.RunFor(0.4);
        EXPECT_FALSE(answer) << "answered before the delay";
        driver.RunFor(0.2);
        ASSERT_TRUE(answer);
        const bool succeed = outcome == LocalGameServices::SignInOutcome::Succeed;
        EXPECT_EQ(*answer, succeed);
        EXPECT_EQ(services->IsSignedIn(), succeed);
        EXPECT_EQ(error, succeed ? "" : LocalGameServices::kRefusedSignIn);
        EXPECT_EQ(driver.App().GetService<Moltrask::Net::PendingRequests>().Count(), 0);
    }
}

TEST_F(LocalGameServicesTest, NothingIsCalledBackOnceTheServicesAreGone)
{
    auto services = Make(LocalGameServices::SignInOutcome::Succeed);
    bool called = false;
    services->SignIn([&](bool, const std::string&) { called = true; });
    // Destroying the services has to withdraw the waiting request. The second that follows is
    // longer than the delay, so a callback left behind would run here, on a captured local.
    services.reset();
    driver.RunFor(1.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(driver.App().GetService<Moltrask::Net::PendingRequests>().Count(), 0);
}

TEST_F(LocalGameServicesTest, TheProfileIdIsKeptAndTheNameIsThePlayersToChange)
{
    std::string id;
    {
        auto services = Make(LocalGameServices::SignInOutcome::Succeed);
        id = services->LocalPlayer().id;
        EXPECT_EQ(id.size(), 32u);
        std::optional<Engine::Maybe<PlayerProfile>> renamed;
        services->SetPlayerName("  Ada  ", [&](const auto& profile) { renamed = profile; });
        driver.Frame();
        ASSERT_TRUE(renamed && renamed->HasValue());
        EXPECT_EQ(renamed->Value().name, "Ada");
    }
    // The first instance ended with its block, so the id and the name can only have come from the
    // folder.
    auto again = Make(LocalGameServices::SignInOutcome::Succeed);
    EXPECT_EQ(again->LocalPlayer().id, id);
    EXPECT_EQ(again->LocalPlayer().name, "Ada");

    // Spaces around a name are trimmed before it is judged, which is why a space, a tab and a
    // space count as empty and not as control characters. The length limit is just exceeded by 25,
    // and the bytes ff fe cannot occur in UTF-8. After each refusal the old name must still stand.
    const std::pair<std::string, std::string> refused[] = {
        {"", "A player name cannot be empty"},
        {" \t ", "A player name cannot be empty"},
        {"Bad\nName", "A player name cannot hold control characters"},
        {std::string(25, 'x'), "A player name has at most 24 characters"},
        {"\xff\xfe", "A player name must be UTF-8 text"},
    };
    for (const auto& [name, message] : refused)
    {
        std::optional<Engine::Maybe<PlayerProfile>> renamed;
        again->SetPlayerName(name, [&](const auto& profile) { renamed = profile; });
        driver.Frame();
        ASSERT_TRUE(renamed);
        EXPECT_EQ(renamed->Error(), message);
        EXPECT_EQ(again->LocalPlayer().name, "Ada");
    }
    // 24 characters of more than one byte each fit.
    std::string wide;
    // Each round adds one character of two bytes, 48 bytes in all, so the limit of 24 has to count
    // characters and not bytes.
    for (int i = 0; i < 24; ++i)
        wide += "\xc3\xa9";
    std::optional<Engine::Maybe<PlayerProfile>> renamed;
    again->SetPlayerName(wide, [&](const auto& profile) { renamed = profile; });
    driver.Frame();
    EXPECT_TRUE(renamed && renamed->HasValue());
}

TEST_F(LocalGameServicesTest, ADamagedProfileIsKeptAsideAndANewOneMade)
{
    // The JSON is cut off before its closing brace and is written before the services exist, so
    // they meet it on their first read. Its bytes must survive unchanged under the new file name.
    TestSupport::TemporaryDataFolder::Write(folder.Data() / PlayerProfileStore::kFileName, "{\"Id\": 3");
    auto services = Make(LocalGameServices::SignInOutcome::Succeed);
    EXPECT_EQ(services->LocalPlayer().id.size(), 32u);
    EXPECT_EQ(TestSupport::TemporaryDataFolder::Read(folder.Data() / "Profile.json.damaged-1"), "{\"Id\": 3");
}

TEST_F(LocalGameServicesTest, TheLeaderboardKeepsEachPlayersBestWithItsDateAndMode)
{
    auto services = Make(LocalGameServices::SignInOutcome::Succeed, 0.0f);
    std::optional<bool> reported;
    services->ReportScore({"survival", 40, "Normal"}, [&](bool ok) { reported = ok; });
    driver.Frame();
    EXPECT_EQ(reported, false) << "a player who is not signed in cannot report";

    SignIn(*services);
    // The best score, 55, comes in the middle, so neither keeping the first report nor keeping the
    // last would pass. The mode has to stay with it: the later 30 in Normal must not replace
    // Spiral.
    for (const auto& [score, mode] : std::vector<std::pair<int, std::string>>{{40, "Normal"}, {55, "Spiral"}, {30, "Normal"}})
    {
        // Clearing the old answer first makes the next two checks speak about this report alone.
        reported.reset();
        services->ReportScore({"survival", score, mode}, [&](bool ok) { reported = ok; });
        EXPECT_FALSE(reported);
        driver.Frame();
        EXPECT_EQ(reported, true);
    }
    // Another leaderboard and other players, one with a name that looks like SQL.
    LeaderboardDatabase database(folder.Data() / LeaderboardDatabase::kFileName);
    // These reports go straight to the database file, which allows chosen players and dates: here
    // 70 is the score and 100 the date.
    ASSERT_TRUE(database.Report("survival", {"other", "Robert'); DROP TABLE players;--"}, 70, 100, "Normal").Value());
    ASSERT_TRUE(database.Report("survival", {"third", "Tie"}, 55, 5, "Normal").Value());
    // This goes to another board, so 999 must not appear among the survival rows, yet the new name
    // "x" applies to the player on both boards.
    ASSERT_TRUE(database.Report("levels", {"other", "x"}, 999, 1, "Normal").Value());

    // Expected order: 70, then the two scores of 55. Those share rank 2, and the one dated 5 comes
    // before the local player's, whose date is taken when the score is reported.
    const std::vector<LeaderboardEntry> rows = Rows(*services, "survival");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].playerName, "x") << "renamed by its last report";
    EXPECT_EQ(rows[0].score, 70);
    EXPECT_EQ(rows[1].playerId, "third") << "the earlier of two equal scores first";
    EXPECT_EQ(rows[1].rank, 2);
    EXPECT_EQ(rows[2].rank, 2);
    EXPECT_EQ(rows[2].score, 55);
    EXPECT_EQ(rows[2].mode, "Spiral");
    EXPECT_TRUE(rows[2].isLocalPlayer);
    EXPECT_FALSE(rows[0].isLocalPlayer);
    EXPECT_GT(rows[2].achievedAt, 1600000000);
    EXPECT_EQ(Rows(*services, "survival", 1).size(), 1u);
}

TEST_F(LocalGameServicesTest, AnUnusableDatabaseAnswersWithErrors)
{
    // A folder at the database's path cannot be opened as a file. Signing in does not depend on it
    // and still succeeds, while the report answers false and the load answers with an error.
    std::filesystem::create_directories(folder.Data() / LeaderboardDatabase::kFileName); // a folder in its place
    auto services = Make(LocalGameServices::SignInOutcome::Succeed, 0.0f);
    SignIn(*services);
    std::optional<bool> reported;
    services->ReportScore({"survival", 40, "Normal"}, [&](bool ok) { reported = ok; });
    std::optional<Engine::Maybe<std::vector<LeaderboardEntry>>> rows;
    services->LoadScores("survival", 10, [&](const auto& answer) { rows = answer; });
    driver.Frame();
    EXPECT_EQ(reported, false);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->HasError());
}
} // namespace
