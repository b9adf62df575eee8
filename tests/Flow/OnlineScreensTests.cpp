/*
 * Checks the leaderboard screen and the daily reward popup as built by their real layouts, with
 * local game services that keep their data in the test's own folder. Leaderboard tests ask the
 * services to show a table, then run frames so that the rows can arrive and the screen can react.
 * Popup tests set the number of days logged in, show the popup, and read its tiles as a short
 * string at chosen moments of the animation. Both share a fixture whose scene has to exist before
 * the objects placed in it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <sqlite3.h>

#include "Common/BackButtonUtility.h"
#include "Flow/DailyReward.h"
#include "Flow/DailyRewardPopup.h"
#include "Flow/LeaderboardScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/GameServices/LeaderboardDatabase.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Persistence/Preferences.h"
#include "Platform/Net/PendingRequests.h"
#include "Progression/Skin.h"
#include "Scenes/Game/DailyRewardLayout.h"
#include "Scenes/Game/LeaderboardScreenLayout.h"
#include "Services/OnlineServicesFixture.h"
#include "Support/AllocationCounter.h"

using namespace Zarnith;

namespace
{
class OnlineScreensTest : public ::testing::Test, protected TestSupport::OnlineServicesFixture
{
protected:
    // This body runs before the fixture's members are destroyed, so screens that were given
    // services are unloaded while services still exists.
    ~OnlineScreensTest() override { driver.App().GetSceneManager().UnloadAllNow(); }

    // Members are initialized in the order they are declared, so scene has to stay above back,
    // which is created in it.
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    Moltrask::BackButtonUtility& back = scene.CreateObject("Back").AddComponent<Moltrask::BackButtonUtility>();
    LocalGameServices services{{LocalGameServices::SignInOutcome::Succeed, 0.0f}, folder.Data()};
};

TEST_F(OnlineScreensTest, TenThousandRowsOpenQuicklyScrollWithoutAllocatingAndBackCloses)
{
    // The own score is odd and the others below are even, so there is no tie. It is reported first
    // because the raw INSERTs further down need the tables to exist and create none themselves.
    ASSERT_TRUE(LeaderboardDatabase(folder.Data() / LeaderboardDatabase::kFileName)
                    .Report("survival", services.LocalPlayer(), 15001, 1700000000, "Normal")
                    .Value());
    {
        // Other players, written in one transaction.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Data() / LeaderboardDatabase::kFileName).string().c_str(), &db), SQLITE_OK);
        // Without BEGIN and COMMIT, SQLite would commit each of the 19998 INSERTs separately,
        // which is far slower.
        std::string sql = "BEGIN;";
        // Scores fall by 2 from 20000. Those above 15001 belong to i = 0 to 2499, that is 2500
        // players, which puts the local player at rank 2501 and index 2500.
        for (int i = 0; i < 9999; ++i)
            sql += "INSERT INTO players VALUES ('p" + std::to_string(i) + "', 'Player " + std::to_string(i) +
                   "'); INSERT INTO best_scores VALUES ('survival', 'p" + std::to_string(i) + "', " +
                   std::to_string(20000 - i * 2) + ", " + std::to_string(1700000000 + i) + ", 'Normal');";
        sql += "COMMIT;";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    LeaderboardScreen& screen = LeaderboardScreenLayout::Build(scene);
    screen.Initialize(services);
    driver.Frame();

    // The best of three opens, so that a busy machine does not decide the figure.
    double openSeconds = 1.0;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const auto start = std::chrono::steady_clock::now();
        services.ShowLeaderboard("survival");
        driver.Frame(); // the rows arrive
        openSeconds = std::min(openSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Checked on each attempt: opening again replaces the rows and does not append to them.
        ASSERT_EQ(screen.Rows().size(), 10000u);
    }
    std::printf("[ figure ] 10000 rows: loaded and shown in %.1f ms\n", openSeconds * 1000.0);
#if !defined(__SANITIZE_ADDRESS__)
    // About 30 ms on a quiet machine; the bound leaves room for a loaded one and still catches
    // a table that makes an object per row.
    EXPECT_LT(openSeconds, 0.25);
#endif
    EXPECT_TRUE(screen.IsVisible());
    EXPECT_EQ(screen.FirstShownRow(), 0);
    EXPECT_EQ(scene.Find("Row")->GetComponentInChildren<Engine::Text>()->GetText(), "1");

    // The own row (rank 2501) is highlighted when it scrolls into view.
    auto* view = scene.Find("Table");
    Engine::RectTransform& content = *view->GetComponent<Engine::ScrollRect>()->Content();
    driver.Frames(30);
    const int ownIndex = 2500;
    EXPECT_EQ(screen.Rows()[ownIndex].isLocalPlayer, true);
    EXPECT_EQ(screen.Rows()[ownIndex].rank, 2501);
    // The content moves up by whole rows, so an offset of 2500 row heights brings the row with
    // index 2500 to the top of the view.
    content.SetAnchoredPosition({0, LeaderboardScreen::kRowHeight * ownIndex});
    driver.Frame();
    EXPECT_EQ(screen.FirstShownRow(), ownIndex);

    // Scrolling frames after warm-up make nothing new, crossing rows included.
    for (int i = 0; i < 20; ++i)
    {
        content.SetAnchoredPosition({0, LeaderboardScreen::kRowHeight * (100 + i * 0.5f)});
        driver.Frame();
    }
    save.Flush(); // the writer thread's work would be counted too
    TestSupport::AllocationScope allocations;
    for (int i = 0; i < 120; ++i)
    {
        // Steps of 0.37 rows cross into a new row about every third frame and stop at varying
        // offsets. The last is 100 + 119 * 0.37, about row 144, hence the check for more than 130
        // below.
        content.SetAnchoredPosition({0, LeaderboardScreen::kRowHeight * (100 + i * 0.37f)});
        driver.Frame();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(screen.FirstShownRow(), 130);

    driver.App().GetInput().QueueKeyDown(Engine::KeyCode::Escape);
    driver.Frame();
    driver.App().GetInput().QueueKeyUp(Engine::KeyCode::Escape);
    driver.Frames(30);
    EXPECT_FALSE(screen.IsVisible());
}

// The scene is unloaded between the request and its answer, so screen and scene refer to destroyed
// objects from then on and must not be used. The final count shows that no request is left
// pending.
TEST_F(OnlineScreensTest, AnAnswerAfterTheScreenIsGoneIsDropped)
{
    LeaderboardScreen& screen = LeaderboardScreenLayout::Build(scene);
    screen.Initialize(services);
    services.ShowLeaderboard("survival");
    driver.App().GetSceneManager().UnloadAllNow();
    driver.Frames(3); // the rows arrive for a screen that is gone
    services.ShowLeaderboard("survival"); // nobody listens any more
    driver.Frames(3);
    EXPECT_EQ(driver.App().GetService<Moltrask::Net::PendingRequests>().Count(), 0);
}

// Builds the popup with five skins, one per day, and records the skins it presents in place of
// showing them. Subclassing the screen fixture gives it the same scene, save and clock.
class DailyRewardPopupTest : public OnlineScreensTest
{
protected:
    DailyRewardPopupTest()
    {
        for (int i = 0; i < 5; ++i)
        {
            // Ids run from 1 to 5, so the id of a presented skin equals the day that was claimed.
            skins[i].SetId(i + 1);
            order.push_back(&skins[i]);
        }
        popup = &DailyRewardLayout::Build(scene, order);
        popup->Initialize(save, nullptr);
        // Finishes without suspending, so a claim is not held up by a presentation. skin is a
        // reference, read before any suspension; a version that awaits something first would have
        // to copy what it needs.
        popup->SetUnlockedSkinPresenter([this](const Skin& skin) -> Engine::Task<> {
            presented.push_back(skin.Id());
            co_return;
        });
    }
    void Days(int days) { save.State().SetDaysLoggedIn(days); }
    // One character per tile, from the first day on: v checked, O outlined, * bursting, . none of
    // these. The tests run in that order, so a tile that is both outlined and bursting reads as O.
    std::string Marks() const
    {
        std::string marks;
        for (const DailyReward* tile : popup->Rewards())
            marks += tile->IsChecked() ? 'v' : tile->HasOutline() ? 'O' : tile->IsBursting() ? '*' : '.';
        return marks;
    }
    std::string Button() const { return scene.Find("Claim")->GetComponentInChildren<Engine::Text>()->GetText(); }

    Skin skins[5];
    std::vector<const Skin*> order;
    DailyRewardPopup* popup = nullptr;
    std::vector<int> presented;
};

TEST_F(DailyRewardPopupTest, DayThreeChecksTwoBurstsTheThirdThenOutlinesItAndClaimShowsItsSkin)
{
    EXPECT_EQ(popup->Rewards()[2]->Day(), 3);
    Days(3);
    popup->Show(true);
    driver.RunFor(0.5);
    // Half a second in, the offered tile is still bursting and has no outline; a second later the
    // burst has given way to it.
    EXPECT_EQ(Marks(), "vv*..");
    EXPECT_EQ(Button(), "Claim");
    driver.RunFor(1.0);
    EXPECT_EQ(Marks(), "vvO..");
    popup->ButtonClicked();
    driver.RunFor(0.5);
    // Claiming presents the skin of the offered day, checks its tile and closes the popup.
    EXPECT_EQ(presented, std::vector<int>{3});
    EXPECT_EQ(Marks(), "vvv..");
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(DailyRewardPopupTest, ReducedMotionOffersTheDayWithoutABurst)
{
    // Set through a static call and not on this fixture, so it is put back at the end of the test.
    Preferences::SetReducedMotion(true);
    Days(3);
    popup->Show(true);
    driver.RunFor(0.5);
    // The third tile shows neither mark yet: leaving out the burst does not bring the outline
    // forward.
    EXPECT_EQ(Marks(), "vv...");
    driver.RunFor(1.0);
    EXPECT_EQ(Marks(), "vvO..") << "the outline still marks the offered day";
    Preferences::SetReducedMotion(false);
}

TEST_F(DailyRewardPopupTest, DaysPastTheRowOfferTheLastTileAndLookingClaimsNothing)
{
    Days(7);
    popup->Show(true);
    driver.RunFor(2.0);
    // Day 7 is beyond the five tiles, so the four before the last are checked and the fifth is
    // offered.
    EXPECT_EQ(Marks(), "vvvvO");
    // Closed without pressing the button, so nothing may be claimed. The empty list at the end
    // covers this as well as the claim on day 0.
    popup->Hide();
    driver.RunFor(0.5);
    Days(0);
    popup->Show(true);
    driver.RunFor(2.0);
    popup->ButtonClicked();
    driver.RunFor(0.5);
    EXPECT_FALSE(popup->IsVisible()) << "day 0: claiming only closes";
    EXPECT_TRUE(presented.empty());
}

TEST_F(DailyRewardPopupTest, ACountedLoginWaitsForTheRewardsAndOnlyLookingChecksEverythingSoFar)
{
    // Counts a login, which makes this day 1, as the outlined first tile below shows. The popup
    // has to stay closed until Show is called.
    save.LogInAt(100000);
    driver.RunFor(2.0);
    EXPECT_FALSE(popup->IsVisible()) << "the day's reward waits for the end of the run's rewards";
    popup->Show(true);
    driver.RunFor(2.0);
    EXPECT_EQ(Marks(), "O....");
    popup->ButtonClicked();
    driver.RunFor(0.5);
    EXPECT_EQ(presented, std::vector<int>{1});

    Days(2);
    // With false the popup offers nothing: day 2 is checked outright where a claimable day would
    // be outlined, the button reads "Close", and pressing it presents no skin, so the list still
    // holds day 1 alone.
    popup->Show(false);
    driver.RunFor(0.5);
    EXPECT_EQ(Button(), "Close");
    EXPECT_EQ(Marks(), "vv...");
    popup->ButtonClicked();
    driver.RunFor(0.5);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(presented, std::vector<int>{1});
}
} // namespace
