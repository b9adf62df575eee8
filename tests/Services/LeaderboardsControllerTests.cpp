/*
 * Checks how LeaderboardsController puts requests and scores on hold until the player is signed
 * in, using LocalGameServices with a sign-in that takes half a second. ShowLeaderboards and
 * SubmitScore start the sign-in when it is needed, and the tests run 0.6 s to let it finish.
 * Scores are read back through the service from files in the fixture's folder, so a second service
 * on the same folder adds to the same leaderboard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/GameServices/LocalGameServices.h"
#include "Services/LeaderboardsController.h"
#include "Services/OnlineServicesFixture.h"

using namespace Zarnith;

namespace
{
class LeaderboardsControllerTest : public ::testing::Test, protected TestSupport::OnlineServicesFixture
{
protected:
    // The controller and the service write to one log, so a test can see the order too: the screen
    // is requested before LeaderboardsShown is raised.
    LeaderboardsControllerTest()
    {
        controller.LeaderboardsShown.Add([this] { log.push_back("shown"); });
        controller.ErrorOccurred.Add([this](const std::string& message) { log.push_back("error: " + message); });
        services->LeaderboardScreenRequested.Add([this](const std::string& id) { log.push_back("screen " + id); });
    }
    std::unique_ptr<LocalGameServices> Make(LocalGameServices::SignInOutcome outcome)
    {
        return std::make_unique<LocalGameServices>(LocalGameServices::Settings{outcome, 0.5f}, folder.Data());
    }
    // The answer may come in a later frame, and the callback fills a local vector, so a frame is
    // run before the method returns.
    std::vector<LeaderboardEntry> Rows()
    {
        std::vector<LeaderboardEntry> rows;
        services->LoadScores("survival", 10, [&](const auto& answer) { rows = answer.Value(); });
        driver.Frame();
        return rows;
    }

    // Declared before the controller, which is built on it and is therefore destroyed first.
    std::unique_ptr<LocalGameServices> services = Make(LocalGameServices::SignInOutcome::Succeed);
    LeaderboardsController controller{save, *services, {"survival"}};
    std::vector<std::string> log;
};

TEST_F(LeaderboardsControllerTest, ShowingSignsInFirstThenOpensTheScreenAndOnceSignedInOpensAtOnce)
{
    controller.ShowLeaderboards();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(controller.IsWaitingForSignIn());
    driver.RunFor(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"screen survival", "shown"}));
    log.clear();
    // No frame runs between this call and the check, so both entries must be made during the call.
    controller.ShowLeaderboards();
    EXPECT_EQ(log, (std::vector<std::string>{"screen survival", "shown"}));
}

TEST_F(LeaderboardsControllerTest, ACanceledSignInOpensNothingAndTheLatestScoreWaitingIsTheOneReported)
{
    controller.ShowLeaderboards();
    // Cancelling drops the request but not the sign-in, which still completes.
    controller.CancelRequest();
    driver.RunFor(0.6);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(services->IsSignedIn());

    // The fixture's service is signed in by now, so a new one is needed for scores to wait. Rows
    // can still read the result, because both services use the same folder.
    auto fresh = Make(LocalGameServices::SignInOutcome::Succeed);
    LeaderboardsController other(save, *fresh, {"survival"});
    other.SubmitScore(40);
    // The lower score is sent second on purpose: 35 is kept because it is the latest, where
    // keeping the best would give 40.
    other.SubmitScore(35);
    driver.RunFor(0.6);
    driver.Frame();
    const std::vector<LeaderboardEntry> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 35) << "the second submission replaced the first while signing in";
}

TEST_F(LeaderboardsControllerTest, AFailedSignInAndAFailedSubmissionAreReportedWithTheirMessages)
{
    auto refusing = Make(LocalGameServices::SignInOutcome::Fail);
    LeaderboardsController failing(save, *refusing, {"survival"});
    std::vector<std::string> errors;
    failing.ErrorOccurred.Add([&](const std::string& message) { errors.push_back(message); });
    failing.ShowLeaderboards();
    driver.RunFor(0.6);
    EXPECT_EQ(errors, std::vector<std::string>{LeaderboardsController::FailedAuthenticationMessage});

    // Signed in, but the leaderboard file cannot be written.
    std::filesystem::create_directories(folder.Data() / "broken" / LeaderboardDatabase::kFileName); // a folder in its place
    // With a folder where the leaderboard file should be, the sign-in works but the write fails,
    // so the error comes from the submission alone.
    auto broken = std::make_unique<LocalGameServices>(LocalGameServices::Settings{}, folder.Data() / "broken");
    LeaderboardsController submitting(save, *broken, {"survival"});
    errors.clear();
    submitting.ErrorOccurred.Add([&](const std::string& message) { errors.push_back(message); });
    submitting.SubmitScore(50);
    driver.RunFor(0.6);
    driver.Frame();
    EXPECT_EQ(errors, std::vector<std::string>{"Submission couldn't be completed. "});
}

// The controller is destroyed while the sign-in is still under way and the service lives on. The
// waiting score of 70 goes with it, so the board stays empty.
TEST_F(LeaderboardsControllerTest, AnAnswerAfterTheControllerIsGoneTouchesNothing)
{
    {
        LeaderboardsController shortLived(save, *services, {"survival"});
        shortLived.SubmitScore(70);
    }
    driver.RunFor(0.6);
    EXPECT_TRUE(Rows().empty());
}
} // namespace
