/*
 * Talks to a leaderboard server over HTTP and falls back on a local service for what the server
 * does not answer. Public calls queue closures in m_requests or set m_kick; the worker thread runs
 * the closures, then tries to send the runs waiting in the outbox. Answers return through Deliver,
 * which posts them to the main thread, where m_local is used. The watchdog thread shuts a request
 * that outlasts its deadline or the object's life. m_mutex guards the queue, the flags, m_player
 * and m_active, and both threads wait on m_wake.
 */
#include "Platform/GameServices/OnlineGameServices.h"

#include <algorithm>
#include <ctime>
#include <regex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/GameServices/ReplayDownload.h"
#include "Platform/Net/PendingRequests.h"

namespace Zarnith
{
namespace
{
// Answers are gathered in memory, so their size is capped: 1,048,576 bytes here and 65,536 for
// submissions.
constexpr std::size_t kLongestAnswer = 1u << 20;
constexpr std::size_t kLongestSubmissionAnswer = 64u << 10; // an entry, or a refusal with its report
// The wait after failed rounds doubles from here up to kRetryLongest: 2, 4, 8, 16, 32, then 60
// seconds.
constexpr auto kRetryFirst = std::chrono::seconds(2);
constexpr auto kRetryLongest = std::chrono::seconds(60);
constexpr auto kIdleCheck = std::chrono::seconds(30);
// A whole request, however slowly the server answers; the socket is shut after it.
constexpr auto kRequestDeadline = std::chrono::seconds(10);
// How often the watchdog looks at a running request, and so about how late a deadline or a stop
// may take effect.
constexpr auto kWatchInterval = std::chrono::milliseconds(50);

// A server that is up answers the connection at once; quitting waits for no longer than this.
httplib::Client ClientFor(const std::string& url)
{
    httplib::Client client(url);
    // 1 second plus 500,000 microseconds, so 1.5 seconds. The read timeout below covers a single
    // wait for data; a server that trickles bytes is caught by kRequestDeadline instead.
    client.set_connection_timeout(1, 500000);
    client.set_read_timeout(5, 0);
    client.set_write_timeout(5, 0);
    return client;
}

std::int64_t UnixSeconds(const std::string& date)
{
    // Zeroed because strptime need not set each field. timegm reads the parts as UTC, where mktime
    // would apply the local time zone: "1970-01-02T00:00:00Z" gives 86400. Text that does not fit
    // the pattern gives 0.
    std::tm parts{};
    if (strptime(date.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts) == nullptr)
        return 0;
    return static_cast<std::int64_t>(timegm(&parts));
}

// The server's final answers: a run it refuses this way will never be taken.
bool RefusedForGood(int status) { return status == 400 || status == 403 || status == 409 || status == 413 || status == 422; }
} // namespace

// Members are initialised in the order the class declares them, and both threads start here.
// Whatever Watch and Work use, m_mutex and m_wake included, must therefore be declared before the
// two threads. m_player is a copy of the local profile, so the worker need not touch m_local.
OnlineGameServices::OnlineGameServices(std::unique_ptr<IGameServices> local, std::string serverUrl,
                                       std::filesystem::path outboxFolder, std::filesystem::path accountFile,
                                       Engine::FileSystem& files, std::shared_ptr<Engine::MainThreadPoster> poster)
    : m_local(std::move(local)), m_url(std::move(serverUrl)), m_outbox(std::move(outboxFolder), files),
      m_account(std::move(accountFile), files), m_poster(std::move(poster)), m_player(m_local->LocalPlayer()),
      m_watchdog([this] { Watch(); }), m_worker([this] { Work(); })
{
}

// Clearing m_alive first turns answers still in the poster into no-ops. The worker is joined
// before the watchdog, because a request in flight may need the watchdog to cut it short. Requests
// still queued are dropped without a callback.
OnlineGameServices::~OnlineGameServices()
{
    *m_alive = false;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_worker.join();
    m_watchdog.join();
}

// Maps an id to a board name that can go into a URL path. The whole id must match:
// "level-12-spiral" is kept, while "level-0-normal" and other forms become "survival".
std::string OnlineGameServices::BoardOf(const std::string& leaderboardId)
{
    if (std::regex_match(leaderboardId, std::regex("survival|level-[1-9][0-9]{0,8}-(normal|spiral)")))
        return leaderboardId;
    return "survival";
}

void OnlineGameServices::Deliver(std::function<void()> action)
{
    // The flag is captured by shared ownership, so it can still be read after this object is gone,
    // and it is tested before the action touches any member.
    m_poster->Post([alive = m_alive, action = std::move(action)] {
        if (*alive)
            action();
    });
}

// Runs on the calling thread, as the closures call it while they are being built, not when the
// worker runs them. The shared_ptr keeps a closure holding the scope copyable, as std::function
// requires.
OnlineGameServices::Answering OnlineGameServices::BeginAnswer()
{
    auto& pending = Engine::Application::Current().GetService<Moltrask::Net::PendingRequests>();
    return Answering{std::make_shared<Moltrask::Net::PendingRequests::Scope>(pending.Begin()), pending.BeginOffThread()};
}

void OnlineGameServices::Deliver(std::function<void()> action, Answering answering)
{
    // The request counts until its answer has run on the main thread, where its count lives.
    Deliver([action = std::move(action), scope = std::move(answering.scope)] { action(); });
    // Lowered after the post, so the off-thread count covers the request until its answer is in
    // the main thread's queue.
    --*answering.offThread;
}

void OnlineGameServices::ReportScore(const ScoreReport& report, ReportCallback callback)
{
    // The server takes runs with their replays (SubmitRun); a bare score stays the player's own best.
    m_local->ReportScore(report, std::move(callback));
}

void OnlineGameServices::SetPlayerName(const std::string& name, NameCallback callback)
{
    // The name is the player's at once; the server learns it in the worker's next round.
    m_local->SetPlayerName(name, [this, alive = m_alive, callback = std::move(callback)](const Engine::Maybe<PlayerProfile>& profile) {
        // After this object is gone the caller still gets its answer, but no member is touched.
        if (*alive && !profile.HasError())
        {
            std::lock_guard lock(m_mutex);
            m_player = profile.Value();
            m_kick = true;
            m_wake.notify_all();
        }
        callback(profile);
    });
}

void OnlineGameServices::SubmitRun(const std::string& runId, const std::string& replay)
{
    // The run is stored before the worker is woken, so the round that follows finds it. If it
    // could not be added, there is nothing to wake for.
    if (!m_outbox.Add(runId, replay))
        return;
    std::lock_guard lock(m_mutex);
    m_kick = true;
    // Worker and watchdog share this condition variable; notify_one could wake just the watchdog
    // and leave the worker asleep.
    m_wake.notify_all();
}

// Blocks the calling thread until the outbox is empty, the time is up or a round fails. One failed
// round ends the wait early, since the next try may be up to a minute away.
bool OnlineGameServices::WaitUntilSent(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Read before the kick, so a failure of the round it starts cannot be missed.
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
    // Taken here on the calling thread; the closure later compares rows with this copy on the
    // worker.
    const std::string localName = LocalPlayer().name;
    auto request = [this, leaderboardId, board, limit, localName, answering = BeginAnswer(),
                    callback = std::move(callback)]() mutable {
        // The limit is held to 1 to 100: 0 asks for 1 and 500 asks for 100. The local fallback
        // below gets the limit and the id as the caller gave them.
        const std::string path = "/v1/leaderboards/" + board + "?offset=0&limit=" + std::to_string(std::clamp(limit, 1, 100));
        const Exchanged result = Exchange("GET", path, {}, {}, kLongestAnswer);
        // With exceptions turned off, a broken body parses to a discarded value, which is not an
        // object and so takes the fallback like a failed request.
        const auto document = result.status == 200 ? nlohmann::json::parse(result.body, nullptr, false) : nlohmann::json();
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
            // The mode comes from the board's name, not from the entry: "level-3-spiral" gives
            // "Spiral", and "survival" gives "Normal".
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
    auto request = [this, runId, answering = BeginAnswer(), callback = std::move(callback)]() mutable {
        Engine::Maybe<std::string> answer = ReplayDownload::Fetch(m_url, runId);
        Deliver([answer = std::move(answer), callback = std::move(callback)] { callback(answer); }, std::move(answering));
    };
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_wake.notify_all();
}

// Gives the credentials kept for this server, or registers the player and keeps the new ones. It
// may block on the network, so it is called from the worker alone. Nullopt means no account for
// now; the next call tries again.
std::optional<PlayerAccount::Credentials> OnlineGameServices::Account()
{
    if (std::optional<PlayerAccount::Credentials> known = m_account.For(m_url))
        return known;
    PlayerProfile player;
    {
        // The profile is copied under the lock and the lock released before the request, because
        // Exchange locks m_mutex itself.
        std::lock_guard lock(m_mutex);
        player = m_player;
    }
    // The game's own id, so the runs recorded before the player registered are theirs too.
    const nlohmann::json request{{"id", player.id}, {"name", player.name}};
    const Exchanged result = Exchange("POST", "/v1/players", {}, request.dump(), kLongestSubmissionAnswer);
    const nlohmann::json answer = result.status == 201 ? nlohmann::json::parse(result.body, nullptr, false) : nlohmann::json();
    // A registration counts if the server echoes this player's id and gives a token; otherwise
    // nothing is stored.
    if (!answer.is_object() || answer.value("id", "") != player.id || !answer.contains("token") || !answer["token"].is_string())
    {
        if (result.status >= 0)
            Engine::Debug::LogWarning("The leaderboard server did not register the player: {0} {1}", result.status,
                                      result.body.substr(0, 200));
        return std::nullopt;
    }
    // Keeps the name the server answered with, which may differ from the one sent; SendName then
    // sees the difference and sends the player's name.
    PlayerAccount::Credentials account{m_url, player.id, answer["token"].get<std::string>(), answer.value("name", player.name)};
    m_account.Keep(account);
    return account;
}

bool OnlineGameServices::SendName(PlayerAccount::Credentials& account)
{
    std::string name;
    {
        std::lock_guard lock(m_mutex);
        name = m_player.name;
    }
    if (name == account.name)
        return true;
    const Exchanged result = Exchange("PUT", "/v1/players/" + account.id, {{"Authorization", "Bearer " + account.token}},
                                      nlohmann::json{{"name", name}}.dump(), kLongestSubmissionAnswer);
    // The token is no longer accepted, so it is dropped and a later round registers anew. This
    // round still fails, as a 401 carries no confirmed name.
    if (result.status == 401)
        m_account.Forget();
    const nlohmann::json answer = result.status == 200 ? nlohmann::json::parse(result.body, nullptr, false) : nlohmann::json();
    if (!answer.is_object() || answer.value("name", "") != name)
        return false;
    // Stored after the server has confirmed the name, so an unconfirmed one still differs next
    // round and is sent again.
    account.name = name;
    m_account.Keep(account);
    return true;
}

void OnlineGameServices::Send(std::string method, std::string path, std::string body, bool asPlayer,
                              ExchangeCallback callback)
{
    auto request = [this, method = std::move(method), path = std::move(path), body = std::move(body), asPlayer,
                    answering = BeginAnswer(), callback = std::move(callback)]() mutable {
        httplib::Headers headers;
        if (asPlayer)
        {
            const std::optional<PlayerAccount::Credentials> account = Account();
            // Without an account no request is made, and the callback gets status -1 with an empty
            // body.
            if (!account)
                return Deliver([callback = std::move(callback)] { callback(-1, std::string()); }, std::move(answering));
            headers.emplace("Authorization", "Bearer " + account->token);
        }
        Exchanged result = Exchange(method, path, headers, body, kLongestAnswer);
        Deliver([status = result.status, answer = std::move(result.body), callback = std::move(callback)] { callback(status, answer); },
                std::move(answering));
    };
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_wake.notify_all();
}

// One round of the worker: ensure an account, bring the name up to date, then post the waiting
// runs in turn. False means that something has to be tried again, and Work then backs off. An
// unconfirmed name ends the round before any run is sent.
bool OnlineGameServices::SendOutbox()
{
    // A snapshot: a run added during this round waits for the next one, which the kick in
    // SubmitRun starts without delay.
    const std::vector<std::string> pending = m_outbox.Pending();
    // Nothing to send and never registered: no account is made for nothing (a watched replay's game).
    if (pending.empty() && !m_account.For(m_url))
        return true;
    std::optional<PlayerAccount::Credentials> account = Account();
    if (!account || !SendName(*account))
        return false;
    const httplib::Headers headers{{"Authorization", "Bearer " + account->token}};
    for (const std::string& runId : pending)
    {
        const std::string replay = m_outbox.Read(runId);
        const Exchanged result = Exchange("POST", "/v1/runs", headers, replay, kLongestSubmissionAnswer);
        const nlohmann::json answer =
            result.status == 200 || result.status == 201 ? nlohmann::json::parse(result.body, nullptr, false) : nlohmann::json();
        // Sent only when the server says it has this very run; anything else may have stored nothing.
        if (answer.is_object() && answer.value("id", "") == runId)
            m_outbox.Sent(runId);
        else if (RefusedForGood(result.status))
            m_outbox.Refused(runId, std::to_string(result.status) + " " + result.body.substr(0, 500));
        else
        {
            // The server no longer knows the token (its database was replaced): register again.
            if (result.status == 401)
                m_account.Forget();
            return false; // offline, busy, rate-limited or a broken answer: the run waits
        }
        // Checked between runs, so quitting does not have to work through a long outbox; the
        // remaining runs stay for another session.
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return true;
    }
    return true;
}

// Sends one request and blocks until it ends. The status is set when a whole answer arrived within
// the size limit; on a failure, a cut or a stop it keeps its initial value while the body may hold
// a part, so callers test the status first.
OnlineGameServices::Exchanged OnlineGameServices::Exchange(const std::string& method, const std::string& path,
                                                         const httplib::Headers& headers, const std::string& body,
                                                         std::size_t longest)
{
    httplib::Client client = ClientFor(m_url);
    Exchanged exchanged;
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers = headers;
    if (method != "GET")
    {
        request.body = body;
        request.set_header("Content-Type", "application/json");
    }
    bool tooLong = false;
    request.content_receiver = [&exchanged, &tooLong, longest](const char* data, std::size_t length, std::uint64_t,
                                                               std::uint64_t) {
        // Checked before appending, so the body cannot pass the limit: with 65,000 bytes held and
        // a limit of 65,536, a piece of 1,000 is refused. Returning false makes the client abandon
        // the transfer.
        tooLong = exchanged.body.size() + length > longest;
        if (!tooLong)
            exchanged.body.append(data, length);
        return !tooLong;
    };
    {
        // The stop test and the entry in m_active share one lock, so a request either sees the
        // stop or is visible to the watchdog.
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return exchanged;
        m_active = &client;
        m_activeUntil = std::chrono::steady_clock::now() + kRequestDeadline;
    }
    // Wakes the watchdog, which sleeps without a time limit while no request is active.
    m_wake.notify_all();
    const httplib::Result result = client.send(request);
    {
        // The client lives on this stack frame. Clearing the pointer under the lock, before the
        // client is destroyed, keeps the watchdog from calling stop on a dead object.
        std::lock_guard lock(m_mutex);
        m_active = nullptr;
    }
    if (result && !tooLong)
        exchanged.status = result->status;
    return exchanged;
}

void OnlineGameServices::Watch()
{
    std::unique_lock lock(m_mutex);
    // Stopping alone does not end the loop: a request still in flight needs this thread to cut it,
    // or joining the worker could wait out the timeouts.
    while (!m_stopping || m_active != nullptr)
    {
        // Shut again and again: a request still connecting has no socket to shut yet.
        if (m_active != nullptr && (m_stopping || std::chrono::steady_clock::now() >= m_activeUntil))
            m_active->stop();
        // Both waits release the mutex, which lets the worker clear m_active.
        if (m_active != nullptr)
            m_wake.wait_for(lock, kWatchInterval);
        else
            m_wake.wait(lock, [this] { return m_stopping || m_active != nullptr; });
    }
}

void OnlineGameServices::Work()
{
    auto retry = kRetryFirst;
    // The first round starts at once, so runs left in the outbox by an earlier session are tried
    // at startup.
    auto wait = std::chrono::milliseconds(0);
    for (;;)
    {
        std::deque<std::function<void()>> requests;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, wait, [this] { return m_stopping || m_kick || !m_requests.empty(); });
            if (m_stopping)
                return;
            // The queue is taken over and run without the lock, because the requests lock m_mutex
            // in Exchange, and callers can go on queueing meanwhile.
            requests.swap(m_requests);
            // Cleared before the round, so a kick that comes during it starts another round
            // straight away.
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
            // The wait takes the present value before it doubles, so the first failure waits 2
            // seconds and the second 4. A kick or a request cuts the wait short but leaves the
            // back-off as it is; a successful round resets it.
            wait = retry;
            retry = std::min<std::chrono::seconds>(retry * 2, kRetryLongest);
        }
    }
}
} // namespace Zarnith
