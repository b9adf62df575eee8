/*
 * Checks that a game over makes LoginChecker ask a daytime server for the date and count a login
 * day in the save. A check goes from the game over, over the reachability test and the query, to
 * either a new day or DailyLoginFailed. Frames must run for the answer to arrive, which Settle
 * does by watching the count of pending requests. Reachability and the server settings are global,
 * so the fixture sets them and puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Platform/Net/LoopbackDaytimeServer.h"
#include "Platform/Net/NetworkReachability.h"
#include "Platform/Net/PendingRequests.h"
#include "Services/DateTimeHelper.h"
#include "Services/LoginChecker.h"
#include "Services/OnlineServicesFixture.h"

using namespace Zarnith;
using TestSupport::LoopbackDaytimeServer;

namespace
{
class LoginCheckerTest : public ::testing::Test, protected TestSupport::OnlineServicesFixture
{
protected:
    LoginCheckerTest()
    {
        // Forced so that the tests give the same result on a machine without a network; the
        // destructor hands the decision back.
        Moltrask::Net::NetworkReachability::Force(true);
        checker.DailyLoginFailed.Add([this] { ++failures; });
    }
    ~LoginCheckerTest() override
    {
        Moltrask::Net::NetworkReachability::Force(std::nullopt);
        DateTimeHelper::Configure({}, {});
    }
    void UseServers(std::vector<std::string> servers) { DateTimeHelper::Configure({std::move(servers), 0.3f, 1024}); }
    // A game over, then frames until its network work is done.
    void GameOver()
    {
        save.RegisterGameplayStats(GameplayStats());
        Settle();
    }
    void Settle()
    {
        // Ten seconds of real time bound the wait if a request never ends. The sleep leaves time
        // to the network work, and the frame after the loop lets what the last request set off
        // run.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (driver.App().GetService<Moltrask::Net::PendingRequests>().Count() > 0 && std::chrono::steady_clock::now() < giveUp)
        {
            driver.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        driver.Frame();
    }

    LoginChecker checker{save};
    int failures = 0;
};

TEST_F(LoginCheckerTest, TheServerDateCountsOneDayAndNoFurtherCheckIsMadeThatRun)
{
    LoopbackDaytimeServer server("\n58863 20-01-15 23:59:59 00 0 0 0.0 UTC(NIST) *\n");
    UseServers({server.Address()});
    GameOver();
    EXPECT_EQ(save.State().DaysLoggedIn(), 1);
    EXPECT_EQ(save.State().LastLoginTimestamp(), 1579046400) << "midnight UTC of the server's date";
    // Five seconds are past the retry interval of 4.5, so only the earlier success can be what
    // stops a second connection.
    driver.RunFor(5.0);
    GameOver();
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(LoginCheckerTest, EachStartCountsItsDayAndTheYear2030Counts)
{
    LoopbackDaytimeServer first("\n58863 20-01-15 23:00:00 00 0 0 0.0 UTC(NIST) *\n");
    UseServers({first.Address()});
    GameOver();
    // Read as 1930, this date would lie before the last login and never count.
    LoopbackDaytimeServer later("\n62516 30-01-15 00:00:01 00 0 0 0.0 UTC(NIST) *\n");
    UseServers({later.Address()});
    driver.RunFor(5.0);
    GameOver();
    EXPECT_EQ(later.Connections(), 0) << "one successful check per start";
    EXPECT_EQ(save.State().DaysLoggedIn(), 1);

    // A new checker on the same save plays the part of a restart. The fixture's checker has had
    // its success and stays quiet, so the second day comes from this one.
    LoginChecker nextStart(save);
    GameOver();
    EXPECT_EQ(save.State().DaysLoggedIn(), 2);
    EXPECT_EQ(failures, 0);
}

TEST_F(LoginCheckerTest, FailuresAreReportedAndRetriedNoSoonerThanFourAndAHalfSeconds)
{
    Moltrask::Net::NetworkReachability::Force(false);
    GameOver();
    EXPECT_EQ(failures, 1) << "no internet";
    Moltrask::Net::NetworkReachability::Force(true);

    UseServers({"127.0.0.1:" + std::to_string(LoopbackDaytimeServer::RefusingPort())});
    // The offline failure starts no waiting time: this game over asks at once and fails for its
    // own reason. The next one comes too soon after a real request and is passed over without a
    // failure.
    GameOver();
    EXPECT_EQ(failures, 2) << "no server answered";
    GameOver();
    EXPECT_EQ(failures, 2) << "too soon: no request, no failure";
    driver.RunFor(4.6);
    LoopbackDaytimeServer server("\n58863 20-01-15 08:30:00 00 0 0 0.0 UTC(NIST) *\n");
    UseServers({server.Address()});
    GameOver();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(save.State().DaysLoggedIn(), 1);
}

TEST_F(LoginCheckerTest, OneRequestAtATimeAndNoneAnsweredAfterTheCheckerIsGone)
{
    LoopbackDaytimeServer silent("", LoopbackDaytimeServer::Behaviour::Silent);
    DateTimeHelper::Configure({{silent.Address()}, 1.5f, 1024});
    checker.MaybeUpdateDailyQuest();
    EXPECT_TRUE(checker.IsRequestInFlight());
    driver.RunFor(5.0); // frames on the manual clock: the throttle alone would let a second request through now
    ASSERT_TRUE(checker.IsRequestInFlight());
    checker.MaybeUpdateDailyQuest();
    Settle();
    EXPECT_EQ(silent.Connections(), 1);
    EXPECT_EQ(failures, 1);

    // The server stays silent but the deadline drops from 1.5 s to 0.3 s. The checker dies while
    // its request runs; if its handler were still called, failures would jump from 1 to 101.
    UseServers({silent.Address()});
    {
        LoginChecker shortLived(save);
        shortLived.DailyLoginFailed.Add([this] { failures += 100; });
        shortLived.MaybeUpdateDailyQuest();
    }
    Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(save.State().DaysLoggedIn(), 0);
}
} // namespace
