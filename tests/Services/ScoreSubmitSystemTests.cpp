/*
 * Checks when a finished game leads to the data consent question, and what reaches the device's
 * leaderboard. Playing registers stats with the save controller; from there ScoreSubmitSystem may
 * queue the question or an error, and the best score goes to the board. The question waits in
 * QueuedActions until a test executes the queue and runs frames. The consent is a stored
 * preference, so Start sets it before it builds the system.
 */
#include <gtest/gtest.h>

#include "Flow/Popup.h"
#include "Services/QueuedActions.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/Scene.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Platform/Net/NetworkReachability.h"
#include "Scenes/Common/PopupLayout.h"
#include "Services/ErrorsToShow.h"
#include "Services/LeaderboardsController.h"
#include "Services/OnlineServicesFixture.h"
#include "Services/ScoreSubmitSystem.h"

using namespace Zarnith;

namespace
{
class ScoreSubmitSystemTest : public ::testing::Test, protected TestSupport::OnlineServicesFixture
{
protected:
    ScoreSubmitSystemTest()
    {
        Preferences::SetStore(&store);
        Moltrask::Net::NetworkReachability::Force(true);
        PopupLayout::Parts parts = PopupLayout::Build(scene, "DataConsentPopup");
        consent = &parts.root->AddComponent<Popup>();
        PopupLayout::Attach(*consent, parts);
    }
    ~ScoreSubmitSystemTest() override
    {
        // The system refers to the popup, so it goes before the scene is unloaded. The preference
        // store is detached because it is a member and is destroyed right after this body.
        system.reset();
        driver.App().GetSceneManager().UnloadAllNow();
        Moltrask::Net::NetworkReachability::Force(std::nullopt);
        Preferences::SetStore(nullptr);
    }
    void Start(DataConsent consentAtStart)
    {
        Preferences::SetDataConsent(consentAtStart);
        system = std::make_unique<ScoreSubmitSystem>(save, leaderboards, errors, queued, *consent);
    }
    void Play(int score)
    {
        GameplayStats stats;
        stats.SetType(GameplayType::Survival);
        stats.SetScore(score);
        save.RegisterGameplayStats(stats);
    }
    // The first frames let submissions finish. The callback fills a local vector by reference, so
    // the frame before the return is what brings the rows in.
    std::vector<std::int64_t> Board()
    {
        driver.RunFor(0.2);
        std::vector<std::int64_t> scores;
        services.LoadScores("survival", 10, [&](const auto& rows) {
            for (const LeaderboardEntry& row : rows.Value())
                scores.push_back(row.score);
        });
        driver.Frame();
        return scores;
    }

    // Lies in the temporary folder of the base fixture, so a consent set by one test is not found
    // by the next.
    Engine::PreferenceStore store{folder.Data() / "preferences.json", files};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    Popup* consent = nullptr;
    LocalGameServices services{{LocalGameServices::SignInOutcome::Succeed, 0.0f}, folder.Data()};
    LeaderboardsController leaderboards{save, services, {"survival"}};
    ErrorsToShow errors;
    QueuedActions queued;
    std::unique_ptr<ScoreSubmitSystem> system;
};

TEST_F(ScoreSubmitSystemTest, TheQuestionComesAfterTheTenthGameWithARecordOfThirtyOrMore)
{
    Start(DataConsent::Unset);
    // Scores 41 to 49 are all records above 30, so only the number of games holds the question
    // back. The tenth game scores 29 and is no record; the eleventh, with 60, meets the
    // conditions.
    for (int game = 1; game <= 9; ++game)
        Play(40 + game);
    EXPECT_EQ(queued.Count(), 0u) << "nine games are not enough";
    Play(29); // not a record
    EXPECT_EQ(queued.Count(), 0u);
    Play(60);
    EXPECT_EQ(queued.Count(), 1u);
    // The game over asks; closing without an answer leaves the consent unset.
    queued.Execute();
    driver.Frames(30);
    EXPECT_TRUE(consent->IsVisible());
    consent->Hide();
    driver.Frames(30);
    EXPECT_EQ(queued.Count(), 0u);
    // Hiding the popup gave no answer, so the consent is still unset and a score equal to the best
    // is enough to queue the question again.
    Play(60);
    EXPECT_EQ(queued.Count(), 1u) << "equalling the record asks again";
    queued.Execute();
    driver.Frames(30);
    EXPECT_EQ(Board(), std::vector<std::int64_t>{60}) << "the device's own board keeps the best before any answer";
    Preferences::SetDataConsent(DataConsent::Accepted);
    consent->Hide();
    driver.Frames(30);
    EXPECT_EQ(Board(), std::vector<std::int64_t>{60});
    Play(75);
    EXPECT_EQ(Board(), std::vector<std::int64_t>{75}) << "and every new best afterwards";
    EXPECT_FALSE(errors.HasErrors());
}

TEST_F(ScoreSubmitSystemTest, ASmallRecordNeverAsksAndADeclinedConsentStillKeepsTheBestOnTheDevice)
{
    Start(DataConsent::Unset);
    // The scores run from 2 to 20. The tenth game is a record too, so the limit of 30 alone keeps
    // the question away.
    for (int game = 1; game <= 10; ++game)
        Play(game * 2); // a record every time, never 30
    EXPECT_EQ(queued.Count(), 0u);

    Preferences::SetDataConsent(DataConsent::Declined);
    Play(90);
    Play(95);
    EXPECT_EQ(queued.Count(), 0u);
    EXPECT_EQ(Board(), std::vector<std::int64_t>{95});
}

TEST_F(ScoreSubmitSystemTest, WithoutInternetTheConnectionErrorIsQueuedOnceNothingIsAskedAndTheBestIsKept)
{
    Start(DataConsent::Accepted);
    Moltrask::Net::NetworkReachability::Force(false);
    Play(50);
    Play(60);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.Dequeue(), GameError::ConnectionError);
    EXPECT_EQ(Board(), std::vector<std::int64_t>{60}) << "the device's board needs no network";
    Preferences::SetDataConsent(DataConsent::Unset);
    // These ten games are records of 100 to 109 with the consent unset, and twelve games have been
    // played by the end, so online they would ask. The error was taken out of the queue above, so
    // it stays away because it was already reported, not because it is still waiting.
    for (int game = 0; game < 10; ++game)
        Play(100 + game);
    EXPECT_EQ(queued.Count(), 0u);
    EXPECT_FALSE(errors.HasErrors()) << "once per run of the application";
}
} // namespace
