#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "Platform/GameServices/IGameServices.h"
#include "Platform/GameServices/PlayerAccount.h"
#include "Platform/GameServices/RunOutbox.h"
#include "Platform/Net/PendingRequests.h"

namespace Engine
{
class FileSystem;
class MainThreadPoster;
} // namespace Engine

namespace Zarnith
{
// The game services with the online leaderboards of zarnith-server. Sign-in, the profile and the
// player's own best stay with the local services; finished runs go to the server with their
// replays from a thread of their own, through an outbox in the data folder (see RunOutbox), and the
// leaderboard rows come from the server (from the local services while it cannot be reached).
// The player registers with the server before the first run goes (see PlayerAccount); every run
// and every change of name is sent with the account's token.
class OnlineGameServices final : public IGameServices
{
public:
    OnlineGameServices(std::unique_ptr<IGameServices> local, std::string serverUrl, std::filesystem::path outboxFolder,
                       std::filesystem::path accountFile, Engine::FileSystem& files,
                       std::shared_ptr<Engine::MainThreadPoster> poster);
    ~OnlineGameServices() override;
    OnlineGameServices(const OnlineGameServices&) = delete;
    OnlineGameServices& operator=(const OnlineGameServices&) = delete;

    bool IsSignedIn() const override { return m_local->IsSignedIn(); }
    void SignIn(SignInCallback callback) override { m_local->SignIn(std::move(callback)); }
    void ReportScore(const ScoreReport& report, ReportCallback callback) override;
    void LoadScores(const std::string& leaderboardId, int limit, ScoresCallback callback) override;
    // Fetched from the server off the main thread (see ReplayDownload).
    void LoadReplay(const std::string& runId, ReplayCallback callback) override;
    const PlayerProfile& LocalPlayer() const override { return m_local->LocalPlayer(); }
    void SetPlayerName(const std::string& name, NameCallback callback) override;

    // One GET or POST to the server off the main thread, answered on it with the status and body
    // (status -1: no whole answer, or one over 1 MiB). `asPlayer` sends the player's account token,
    // registering the player first when they are not yet.
    using ExchangeCallback = std::function<void(int status, const std::string& body)>;
    void Send(std::string method, std::string path, std::string body, bool asPlayer, ExchangeCallback callback);

    // A finished run, sent as soon as the server can be reached; kept until it is.
    void SubmitRun(const std::string& runId, const std::string& replay);
    // Waits up to the timeout for the outbox to empty; true when it did, false at once when the
    // server cannot be reached.
    bool WaitUntilSent(std::chrono::milliseconds timeout);
    const RunOutbox& Outbox() const { return m_outbox; }

    // The server's board for a leaderboard id of the game ("survival-best" is survival's).
    static std::string BoardOf(const std::string& leaderboardId);

private:
    void Work();
    // Sends what waits (the player's name too); false when the server could not take it now.
    bool SendOutbox();
    // The account on this server, registered first when there is none; none while it cannot be.
    std::optional<PlayerAccount::Credentials> Account();
    // The server has the player's name as it is now; false when it could not be told.
    bool SendName(PlayerAccount::Credentials& account);
    // One request with a total deadline, cut at once when the services stop; the answer is read
    // up to `longest` bytes. Status -1: no whole answer, or one longer than that.
    struct Exchanged
    {
        int status = -1;
        std::string body;
    };
    Exchanged Exchange(const std::string& method, const std::string& path, const httplib::Headers& headers,
                       const std::string& body, std::size_t longest);
    // Shuts the request under way at its deadline, or when the services stop.
    void Watch();
    // Runs on the main thread in a later frame, never once this is gone.
    void Deliver(std::function<void()> action);
    // A request a headless run waits for, from the call (main thread) until its answer has run.
    struct Answering
    {
        std::shared_ptr<Moltrask::Net::PendingRequests::Scope> scope;
        std::shared_ptr<std::atomic<int>> offThread;
    };
    static Answering BeginAnswer();
    void Deliver(std::function<void()> action, Answering answering);

    std::unique_ptr<IGameServices> m_local;
    std::string m_url;
    RunOutbox m_outbox;
    PlayerAccount m_account; // the worker's only
    std::shared_ptr<Engine::MainThreadPoster> m_poster;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_requests;
    bool m_kick = true;
    PlayerProfile m_player; // as the player has it now, for the worker
    std::atomic<long> m_failedRounds{0};
    bool m_stopping = false;
    httplib::Client* m_active = nullptr; // the worker's request under way
    std::chrono::steady_clock::time_point m_activeUntil;
    std::thread m_watchdog;
    std::thread m_worker; // last: it starts once everything it uses is there
};
} // namespace Zarnith
