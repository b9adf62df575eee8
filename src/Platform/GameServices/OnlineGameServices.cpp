#include "Platform/GameServices/OnlineGameServices.h"

#include <algorithm>
#include <ctime>
#include <regex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/Net/PendingRequests.h"

namespace Zarnith
{
namespace
{
constexpr std::size_t kLongestAnswer = 1u << 20;
constexpr auto kRetryFirst = std::chrono::seconds(2);
constexpr auto kRetryLongest = std::chrono::seconds(60);
constexpr auto kIdleCheck = std::chrono::seconds(30);

httplib::Client ClientFor(const std::string& url)
{
    httplib::Client client(url);
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(20, 0);
    client.set_write_timeout(10, 0);
    return client;
}

std::int64_t UnixSeconds(const std::string& date)
{
    std::tm parts{};
    if (strptime(date.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts) == nullptr)
        return 0;
    return static_cast<std::int64_t>(timegm(&parts));
}

// The server's final answers: a run it refuses this way will never be taken.
bool RefusedForGood(int status) { return status == 400 || status == 409 || status == 413 || status == 422; }
} // namespace

OnlineGameServices::OnlineGameServices(std::unique_ptr<IGameServices> local, std::string serverUrl,
                                       std::filesystem::path outboxFolder, Engine::FileSystem& files,
                                       std::shared_ptr<Engine::MainThreadPoster> poster)
    : m_local(std::move(local)), m_url(std::move(serverUrl)), m_outbox(std::move(outboxFolder), files), m_poster(std::move(poster)),
      m_worker([this] { Work(); })
{
}

OnlineGameServices::~OnlineGameServices()
{
    *m_alive = false;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

std::string OnlineGameServices::BoardOf(const std::string& leaderboardId)
{
    if (std::regex_match(leaderboardId, std::regex("survival|level-[1-9][0-9]{0,8}-(normal|spiral)")))
        return leaderboardId;
    return "survival";
}

void OnlineGameServices::Deliver(std::function<void()> action)
{
    m_poster->Post([alive = m_alive, action = std::move(action)] {
        if (*alive)
            action();
    });
}

OnlineGameServices::Answering OnlineGameServices::BeginAnswer()
{
    auto& pending = Engine::Application::Current().GetService<Moltrask::Net::PendingRequests>();
    return Answering{std::make_shared<Moltrask::Net::PendingRequests::Scope>(pending.Begin()), pending.BeginOffThread()};
}

void OnlineGameServices::Deliver(std::function<void()> action, Answering answering)
{
    // The request counts until its answer has run on the main thread, where its count lives.
    Deliver([action = std::move(action), scope = std::move(answering.scope)] { action(); });
    --*answering.offThread;
}

void OnlineGameServices::ReportScore(const ScoreReport& report, ReportCallback callback)
{
    // The server takes runs with their replays (SubmitRun); a bare score stays the player's own best.
    m_local->ReportScore(report, std::move(callback));
}

void OnlineGameServices::SetPlayerName(const std::string& name, NameCallback callback)
{
    m_local->SetPlayerName(name, std::move(callback));
}

void OnlineGameServices::SubmitRun(const std::string& runId, const std::string& replay)
{
    if (!m_outbox.Add(runId, replay))
        return;
    std::lock_guard lock(m_mutex);
    m_kick = true;
    m_wake.notify_all();
}

bool OnlineGameServices::WaitUntilSent(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const long failedBefore = m_failedRounds;
    {
        std::lock_guard lock(m_mutex);
        m_kick = true;
    }
    m_wake.notify_all();
    while (!m_outbox.Pending().empty())
    {
        if (std::chrono::steady_clock::now() >= deadline || m_failedRounds != failedBefore)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void OnlineGameServices::LoadScores(const std::string& leaderboardId, int limit, ScoresCallback callback)
{
    const std::string board = BoardOf(leaderboardId);
    const std::string localName = LocalPlayer().name;
    auto request = [this, leaderboardId, board, limit, localName, answering = BeginAnswer(),
                    callback = std::move(callback)]() mutable {
        httplib::Client client = ClientFor(m_url);
        std::string body;
        const std::string path = "/v1/leaderboards/" + board + "?offset=0&limit=" + std::to_string(std::clamp(limit, 1, 100));
        const httplib::Result result = client.Get(path, [&body](const char* data, std::size_t length) {
            body.append(data, length);
            return body.size() <= kLongestAnswer;
        });
        const auto document = result && result->status == 200 ? nlohmann::json::parse(body, nullptr, false) : nlohmann::json();
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_array())
        {
            // The server cannot answer now: the rows kept on this machine.
            Deliver([this, leaderboardId, limit, callback = std::move(callback)]() mutable {
                m_local->LoadScores(leaderboardId, limit, std::move(callback));
            }, std::move(answering));
            return;
        }
        std::vector<LeaderboardEntry> rows;
        for (const auto& entry : document["entries"])
        {
            if (!entry.is_object())
                continue;
            LeaderboardEntry row;
            row.rank = entry.value("rank", 0);
            row.playerName = entry.value("name", "");
            row.playerId = entry.value("runId", "");
            row.score = entry.value("score", std::int64_t{0});
            row.achievedAt = UnixSeconds(entry.value("date", ""));
            row.mode = board.ends_with("-spiral") ? "Spiral" : "Normal";
            row.isLocalPlayer = row.playerName == localName;
            row.runId = entry.value("runId", "");
            rows.push_back(std::move(row));
        }
        Deliver([rows = std::move(rows), callback = std::move(callback)] { callback(Engine::Maybe<std::vector<LeaderboardEntry>>(rows)); },
                std::move(answering));
    };
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_wake.notify_all();
}

void OnlineGameServices::LoadReplay(const std::string& runId, ReplayCallback callback)
{
    using Answer = Engine::Maybe<std::string>;
    // The id goes into the request's path: only a run id of the server's own form is asked for.
    if (!std::regex_match(runId, std::regex("[0-9a-f]{32}")))
    {
        Deliver([callback = std::move(callback)] { callback(Answer::FromError("This row has no replay")); });
        return;
    }
    auto request = [this, runId, answering = BeginAnswer(), callback = std::move(callback)]() mutable {
        httplib::Client client = ClientFor(m_url);
        std::string body;
        bool tooLong = false;
        const httplib::Result result = client.Get("/v1/runs/" + runId + "/replay", [&](const char* data, std::size_t length) {
            tooLong = body.size() + length > kLongestReplay;
            if (!tooLong)
                body.append(data, length);
            return !tooLong;
        });
        Answer answer = body;
        if (tooLong)
            answer = Answer::FromError("The replay is larger than this game accepts");
        else if (!result)
            answer = Answer::FromError("The leaderboard server cannot be reached");
        else if (result->status == 404)
            answer = Answer::FromError("The leaderboard server no longer keeps this replay");
        else if (result->status != 200)
            answer = Answer::FromError("The leaderboard server did not send the replay (status {0})", result->status);
        Deliver([answer = std::move(answer), callback = std::move(callback)] { callback(answer); }, std::move(answering));
    };
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_wake.notify_all();
}

void OnlineGameServices::Exchange(std::string method, std::string path, std::string body, std::string token,
                                  ExchangeCallback callback)
{
    auto request = [this, method = std::move(method), path = std::move(path), body = std::move(body),
                    token = std::move(token), answering = BeginAnswer(), callback = std::move(callback)]() mutable {
        httplib::Client client = ClientFor(m_url);
        // Sharing a level waits while the server's bot plays it.
        client.set_read_timeout(90, 0);
        httplib::Headers headers;
        if (!token.empty())
            headers.emplace("Authorization", "Bearer " + token);
        const httplib::Result result = method == "POST"     ? client.Post(path, headers, body, "application/json")
                                       : method == "DELETE" ? client.Delete(path, headers)
                                                            : client.Get(path, headers);
        const bool answered = result && result->body.size() <= kLongestAnswer;
        Deliver([status = answered ? result->status : -1, answer = answered ? result->body : std::string(),
                 callback = std::move(callback)] { callback(status, answer); },
                std::move(answering));
    };
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_wake.notify_all();
}

bool OnlineGameServices::SendOutbox()
{
    httplib::Client client = ClientFor(m_url);
    for (const std::string& runId : m_outbox.Pending())
    {
        const std::string replay = m_outbox.Read(runId);
        const httplib::Result result = client.Post("/v1/runs", replay, "application/json");
        if (result && (result->status == 200 || result->status == 201))
            m_outbox.Sent(runId);
        else if (result && RefusedForGood(result->status))
            m_outbox.Refused(runId, std::to_string(result->status) + " " + result->body.substr(0, 500));
        else
            return false; // offline, busy or rate-limited: the run waits
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return true;
    }
    return true;
}

void OnlineGameServices::Work()
{
    auto retry = kRetryFirst;
    auto wait = std::chrono::milliseconds(0);
    for (;;)
    {
        std::deque<std::function<void()>> requests;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, wait, [this] { return m_stopping || m_kick || !m_requests.empty(); });
            if (m_stopping)
                return;
            requests.swap(m_requests);
            m_kick = false;
        }
        for (auto& request : requests)
            request();
        if (SendOutbox())
        {
            retry = kRetryFirst;
            wait = kIdleCheck;
        }
        else
        {
            ++m_failedRounds;
            wait = retry;
            retry = std::min<std::chrono::seconds>(retry * 2, kRetryLongest);
        }
    }
}
} // namespace Zarnith
