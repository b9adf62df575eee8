#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Server/ServerOptions.h"

namespace Zarnith
{
class ReplayVerifier;
}

namespace httplib
{
struct Request;
struct Response;
} // namespace httplib

namespace Zarnith::Server
{
class IRunStorage;
class AnswerCache;
class LevelService;
struct StoredPlayer;
class RateLimiter;
class IVerifier;
class VerificationSlots;
class TrustedProxies;
class RequestGate;
class InlineHttpServer;
class WebPages;

// The HTTP interface of the leaderboards (JSON bodies; see the README):
//   GET  /health
//   POST /v1/runs                              a replay file as the body
//   GET  /v1/leaderboards/BOARD?offset=0&limit=50
//   GET  /v1/runs/ID/replay
//   GET  /v1/players/ID/rank?board=BOARD
//   POST /v1/players                            {"name"[, "id"]}: an account and its token
//   PUT  /v1/players/ID                         {"name"}, with the player's token
// and the pages of WebPages and the shared levels' routes (LevelService).
class LeaderboardServer
{
public:
    // `executable` is this program, started again as the verifier workers.
    LeaderboardServer(const ServerOptions& options, std::unique_ptr<IRunStorage> storage, std::filesystem::path executable);
    ~LeaderboardServer();

    // Binds the address; answers the port taken, or -1 when it cannot be bound.
    int Bind();
    // Serves until Stop; returns false when serving failed.
    bool Serve();
    void Stop();

    static bool IsBoardName(const std::string& board);
    static bool IsRunId(const std::string& id);

private:
    void Routes();
    void Health(const httplib::Request& request, httplib::Response& response);
    void SubmitRun(const httplib::Request& request, httplib::Response& response);
    void Leaderboard(const httplib::Request& request, httplib::Response& response);
    void RunReplay(const httplib::Request& request, httplib::Response& response);
    void PlayerRank(const httplib::Request& request, httplib::Response& response);
    void RegisterPlayer(const httplib::Request& request, httplib::Response& response);
    void RenamePlayer(const httplib::Request& request, httplib::Response& response);
    // The player whose token the request carries; none, answered 401, without one.
    std::optional<StoredPlayer> Authenticated(const httplib::Request& request, httplib::Response& response);
    // The address a client's limits are kept under (see TrustedProxies).
    std::string ClientOf(const httplib::Request& request) const;
    // False, answered 429, when the client has no submission left in its budget.
    bool SpendSubmission(const httplib::Request& request, httplib::Response& response);
    // Answers from the cache what was read from the board under its version, or answers with
    // `read` and keeps its answer when `read` says it may (true).
    template <class Read>
    void AnswerRead(const std::string& board, const std::string& key, httplib::Response& response, Read&& read);

    ServerOptions m_options;
    std::unique_ptr<IRunStorage> m_storage;
    std::unique_ptr<AnswerCache> m_answers;
    std::unique_ptr<IVerifier> m_pool;
    std::unique_ptr<VerificationSlots> m_slots;
    std::unique_ptr<TrustedProxies> m_proxies;
    std::unique_ptr<ReplayVerifier> m_levels; // which levels are this build's
    std::unique_ptr<LevelService> m_sharedLevels;
    std::unique_ptr<RateLimiter> m_submissions;
    std::unique_ptr<RateLimiter> m_requests;
    std::unique_ptr<InlineHttpServer> m_http;
    std::unique_ptr<WebPages> m_pages;
    std::unique_ptr<RequestGate> m_gate;
};
} // namespace Zarnith::Server
