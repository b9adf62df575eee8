/*
 * Runs the online game services against small HTTP servers on loopback and checks how replays,
 * leaderboard rows and submitted runs fare when the server answers well, badly or not at all. The
 * network work happens away from the main thread and its answers are posted back, so a test that
 * waits for one has to keep running frames. Submitted runs go through an outbox on disk, which
 * must hold them until the server has properly confirmed them.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Platform/GameServices/OnlineGameServices.h"
#include "Platform/GameServices/ReplayDownload.h"
#include "Support/FrameDriver.h"
#include "Support/ServerProcess.h"

using namespace Zarnith;

namespace
{
// Run ids have 32 characters. The fake server has a route for the first two, while the third has
// none and gets the library's 404.
const std::string kKept(32, 'a');
const std::string kTooLong(32, 'b');
const std::string kGone(32, 'c');

// A leaderboard server on loopback that keeps one replay, one too long to take, and knows one row.
class FakeServer
{
public:
    FakeServer()
    {
        m_http.Get("/v1/runs/" + kKept + "/replay", [](const auto&, auto& response) { response.set_content("the replay", "application/json"); });
        m_http.Get("/v1/runs/" + kTooLong + "/replay", [](const auto&, auto& response) {
            // One byte over the limit, the smallest replay that has to be turned down.
            response.set_content(std::string(ReplayDownload::kLongestReplay + 1, 'x'), "application/json");
        });
        m_http.Get("/v1/leaderboards/survival", [](const auto&, auto& response) {
            response.set_content(R"({"board": "survival", "total": 1, "entries": [{"rank": 1, "name": "Ann", "score": 70,
                                     "date": "2026-12-25T14:50:00Z", "runId": ")" + kKept + R"("}]})",
                                 "application/json");
        });
        // The handlers run on the server's own threads while the test reads the count, hence the
        // atomic.
        m_http.set_logger([this](const auto&, const auto&) { ++m_requests; });
        // Binding here, before the thread starts, means the port is already known when the
        // constructor returns and Url() can be used at once.
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
    }
    ~FakeServer()
    {
        // Stopping ends the listening call so that the join can return; a std::thread destroyed
        // while still joinable would terminate the program.
        m_http.stop();
        m_thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int Requests() const { return m_requests; }

private:
    httplib::Server m_http;
    std::atomic<int> m_requests{0};
    int m_port = 0;
    std::thread m_thread;
};

class OnlineGameServicesTest : public ::testing::Test
{
protected:
    // The online services wrap local ones and share the fixture's folder with them. Two instances
    // made in one test therefore see the same outbox, and the poster brings answers back to the
    // driver's main thread.
    std::unique_ptr<OnlineGameServices> Make(const std::string& url)
    {
        return std::make_unique<OnlineGameServices>(
            std::make_unique<LocalGameServices>(LocalGameServices::Settings{}, folder.Path()), url, folder.Path() / "outbox",
            folder.Path() / PlayerAccount::kFileName, Engine::FileSystem::Default(), driver.App().GetService<Engine::MainThreadDispatcher>().Poster());
    }
    // Frames until the answer comes, for at most a few seconds of real time.
    template <class Answer>
    void WaitFor(const std::optional<Answer>& answer)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames deliver what was posted, and the short sleep leaves the background work time to
        // run. On a timeout the answer simply stays empty, so callers have to check it.
        while (!answer && std::chrono::steady_clock::now() < deadline)
        {
            driver.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    Engine::Maybe<std::string> Replay(OnlineGameServices& services, const std::string& runId)
    {
        std::optional<Engine::Maybe<std::string>> answer;
        services.LoadReplay(runId, [&](const auto& replay) { answer = replay; });
        WaitFor(answer);
        EXPECT_TRUE(answer) << "no answer for " << runId;
        // A timeout is turned into an error value, so the caller can inspect the result without
        // reading an empty optional.
        return answer.value_or(Engine::Maybe<std::string>::FromError("no answer"));
    }

    Engine::TemporaryFolder folder{"zarnith-online-services-test-"};
    TestSupport::FrameDriver driver;
};
} // namespace

// A row of the server's names its run; the run's replay is fetched off the main thread and answered
// on it, within the longest replay the server takes; anything else is an error saying why.
TEST_F(OnlineGameServicesTest, ARowsReplayIsFetchedWithinItsLimitAndEachFailureSaysWhy)
{
    FakeServer server;
    const std::unique_ptr<OnlineGameServices> services = Make(server.Url());

    std::optional<Engine::Maybe<std::vector<LeaderboardEntry>>> rows;
    // The server's one leaderboard route is named survival, so a row for survival-best shows that
    // the request goes to that board.
    services->LoadScores("survival-best", 10, [&](const auto& answer) { rows = answer; });
    WaitFor(rows);
    ASSERT_TRUE(rows && rows->HasValue());
    ASSERT_EQ(rows->Value().size(), 1u);
    EXPECT_EQ(rows->Value()[0].runId, kKept);

    const Engine::Maybe<std::string> kept = Replay(*services, kKept);
    ASSERT_FALSE(kept.HasError()) << kept.Error();
    EXPECT_EQ(kept.Value(), "the replay");

    struct Case
    {
        std::string runId;
        std::string error;
    };
    // The first two ids have the right form and fail on the server's answer: a body that is too
    // long and a 404. The last two do not have the form of a run id and must be turned down before
    // a request is made, which the unchanged request count confirms.
    for (const Case& c : {Case{kTooLong, "larger than this game accepts"}, Case{kGone, "no longer keeps"},
                          Case{"../../health", "has no replay"}, Case{"", "has no replay"}})
    {
        const int before = server.Requests();
        const Engine::Maybe<std::string> answer = Replay(*services, c.runId);
        EXPECT_NE(answer.Error().find(c.error), std::string::npos) << c.runId << ": " << answer.Error();
        if (c.error == "has no replay")
        {
            EXPECT_EQ(server.Requests(), before) << "an id not of the server's form is never asked for";
        }
    }
}

TEST_F(OnlineGameServicesTest, AReplayFromAServerThatCannotBeReachedIsAnError)
{
    // The port was picked because it was free, so nothing listens there and the connection itself
    // fails.
    const std::unique_ptr<OnlineGameServices> services =
        Make("http://127.0.0.1:" + std::to_string(TestSupport::FreeLoopbackPort()));
    const Engine::Maybe<std::string> answer = Replay(*services, kKept);
    EXPECT_NE(answer.Error().find("cannot be reached"), std::string::npos) << answer.Error();
}

namespace
{
// A server that registers anyone and then answers runs the way `answer` does.
class MisbehavingServer
{
public:
    explicit MisbehavingServer(std::function<void(const httplib::Request&, httplib::Response&, const std::atomic<bool>&)> answer)
    {
        // Registration works normally: it echoes the id and name it was sent and adds a token.
        // That way the client gets as far as sending a run, where the misbehaviour starts.
        m_http.Post("/v1/players", [](const httplib::Request& request, httplib::Response& response) {
            const auto body = nlohmann::json::parse(request.body, nullptr, false);
            response.status = 201;
            response.set_content(nlohmann::json{{"id", body.value("id", "")}, {"name", body.value("name", "")}, {"token", std::string(64, 'a')}}.dump(),
                                 "application/json");
        });
        m_http.Post("/v1/runs", [this, answer](const httplib::Request& request, httplib::Response& response) {
            // Counted before the answer begins, so a test can tell that a run arrived even if its
            // answer never ends.
            ++m_runs;
            answer(request, response, m_stopping);
        });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
    }
    ~MisbehavingServer()
    {
        // The flag has to be set before the join, because a handler that is still streaming or
        // sleeping watches it to know when to return.
        m_stopping = true;
        m_http.stop();
        m_thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int Runs() const { return m_runs; }

private:
    httplib::Server m_http;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_runs{0};
    int m_port = 0;
    std::thread m_thread;
};

// Streams `byte` every `gap` until the server stops.
void Stream(httplib::Response& response, const std::atomic<bool>& stopping, std::string bytes, std::chrono::milliseconds gap)
{
    response.status = 200;
    // The library calls this provider after the handler has returned, so the bytes are captured by
    // copy. The flag is captured by reference because it belongs to the server and must be seen
    // changing. Returning false ends the stream.
    response.set_chunked_content_provider("application/json", [&stopping, bytes, gap](std::size_t, httplib::DataSink& sink) {
        if (stopping)
            return false;
        sink.write(bytes.data(), bytes.size());
        std::this_thread::sleep_for(gap);
        return true;
    });
}
} // namespace

// A submission is done only on a well-formed answer naming the run: whatever else the server does,
// the run stays in the outbox, and quitting never waits on the server for more than two seconds.
TEST_F(OnlineGameServicesTest, TheOutboxOutlastsEveryMisbehaviourOfTheServer)
{
    const std::string runId(32, 'd');
    using Answer = std::function<void(const httplib::Request&, httplib::Response&, const std::atomic<bool>&)>;
    // Two answers never finish, two have the right status but do not name the submitted run, and
    // one never starts. None of them may count as a confirmation.
    const struct
    {
        const char* what;
        Answer answer;
    } cases[] = {
        {"200 and then endless brackets",
         [](const auto&, auto& response, const auto& stopping) { Stream(response, stopping, std::string(65536, '['), std::chrono::milliseconds(1)); }},
        {"an answer a byte a second",
         [](const auto&, auto& response, const auto& stopping) { Stream(response, stopping, "{", std::chrono::milliseconds(1000)); }},
        {"201 for another run",
         [](const auto&, auto& response, const auto&) { response.status = 201; response.set_content(R"({"id": "0000"})", "application/json"); }},
        {"201 with no body", [](const auto&, auto& response, const auto&) { response.status = 201; }},
        {"an answer that never comes",
         [](const auto&, auto&, const auto& stopping) {
             // Up to 600 sleeps of 50 ms make 30 seconds, far beyond the two allowed for quitting,
             // but the loop leaves early once the server stops.
             for (int i = 0; i < 600 && !stopping; ++i)
                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
         }},
    };
    for (const auto& c : cases)
    {
        MisbehavingServer server(c.answer);
        std::unique_ptr<OnlineGameServices> services = Make(server.Url());
        // The outbox folder is shared by the cases, so from the second one on this run is already
        // stored there; submitting it again must still leave exactly one pending entry.
        services->SubmitRun(runId, R"({"runId": ")" + runId + "\"}");
        const auto asked = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // No frames are run while waiting, so the upload has to proceed without the main thread's
        // help.
        while (server.Runs() == 0 && std::chrono::steady_clock::now() < asked)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(server.Runs(), 1) << c.what;
        // Gives the two short 201 answers time to be read, so a run wrongly dropped because of
        // them would be missing by the next check.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(services->Outbox().Pending(), std::vector<std::string>{runId}) << c.what;
        const auto quit = std::chrono::steady_clock::now();
        // The server is still up and may be in the middle of an answer, so this times how fast the
        // services can abandon a request.
        services.reset();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - quit).count(), 2.0) << c.what;
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "outbox" / (runId + ".run"))) << c.what;
    }
}
