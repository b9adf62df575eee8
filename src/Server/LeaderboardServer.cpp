/*
 * Serves the leaderboards over HTTP. The gate hands each whole request to the inline server, which
 * checks the client's rate and then runs the matching handler on the same thread. A submitted run
 * passes the cheap checks, is played again by a verifier, and is stored only if the verdict
 * matches. Board pages and player ranks go through a cache tied to the board's version. Storage,
 * verifier, limiters and cache are shared by the connections' threads.
 */
#include "Server/LeaderboardServer.h"

#include <chrono>
#include <regex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Platform/GameServices/PlayerProfileStore.h"
#include "Harnesses/ReplayVerifier.h"
#include "Replays/Replay.h"
#include "Server/AnswerCache.h"
#include "Server/HttpJson.h"
#include "Server/InlineHttpServer.h"
#include "Server/IRunStorage.h"
#include "Server/LevelService.h"
#include "Server/PlayKey.h"
#include "Server/PlayerToken.h"
#include "Server/RateLimiter.h"
#include "Server/ReplayBudget.h"
#include "Server/RequestGate.h"
#include "Server/TrustedProxies.h"
#include "Server/VerificationPool.h"
#include "Server/VerificationQueue.h"
#include "Server/VerificationSlots.h"
#include "Server/WebPages.h"

namespace Zarnith::Server
{
namespace
{
using Json = nlohmann::ordered_json;
constexpr auto Answer = &HttpJson::Answer;
constexpr auto Number = &HttpJson::Number;
constexpr auto Refuse = &HttpJson::Refuse;
constexpr auto UtcNow = &HttpJson::UtcNow;

constexpr std::size_t kQueuedVerifications = 64;
// A replay waits this long for a verifier at most; its caller is answered 503 after.
constexpr std::chrono::seconds kLongestQueueWait{20};
// Verifications under way at once: for one client, and in all (as many as may queue: a caller
// waiting for its verdict holds only its own connection's thread).
constexpr std::size_t kVerificationsPerClient = 2;
constexpr std::size_t kVerificationsInAll = kQueuedVerifications;
constexpr std::int64_t kLongestPage = 100;
// Ranks and pages kept for their boards' versions: at most some 16 MB of JSON (pages of 100 rows).
constexpr std::size_t kCachedAnswers = 1024;
constexpr const char* kJson = "application/json";

// The patterns are compiled once: compiling one costs more than a read of the storage.

// Ids a player may ask for: the game's own (32 hexadecimal digits) and short plain words.
bool IsPlayerId(const std::string& id)
{
    // A local static is built on the first call, by one thread even if several arrive together.
    // Matching only reads it, so the handlers can share it.
    static const std::regex kPlayerId("[0-9A-Za-z_-]{1,64}");
    return std::regex_match(id, kPlayerId);
}

// The account's token comes from a separate call of New, so the id is not a piece of the secret it
// goes with.
std::string NewPlayerId() { return PlayerToken::New().substr(0, 32); }

// An account request: a JSON object whose "name" keeps the game's own rules; none (answered 400) otherwise.
struct AccountRequest
{
    // The whole object, since registering also looks for an optional "id" in it.
    Json body;
    // The name as ValidateName gave it back, which is stored and answered in place of the text
    // sent.
    std::string name;
};
// When this gives none, the refusal is already in the response and the caller just returns.
std::optional<AccountRequest> ReadAccountRequest(const httplib::Request& request, httplib::Response& response)
{
    // With exceptions off, broken JSON parses to a discarded value. That is no object, so it gets
    // the 400 below and not the exception handler's 500.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object())
    {
        Refuse(response, 400, "the body must be a JSON object in UTF-8");
        return std::nullopt;
    }
    // contains must come first: on a const Json, operator[] requires the key to exist.
    if (!body.contains("name") || !body["name"].is_string())
    {
        Refuse(response, 400, "\"name\" must be a string");
        return std::nullopt;
    }
    const Engine::Maybe<std::string> name = PlayerProfileStore::ValidateName(body["name"].get<std::string>());
    if (name.HasError())
    {
        Refuse(response, 400, name.Error());
        return std::nullopt;
    }
    return AccountRequest{body, name.Value()};
}

// An API server waits for the queue (a replay may wait there before a verifier takes it); any
// other verifies itself.
std::unique_ptr<IVerifier> Verifier(const ServerOptions& options, std::filesystem::path executable)
{
    const auto longestWait = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestQueueWait);
    // The queue gets the storage setting; the executable and the number of workers matter to the
    // pool alone.
    if (options.role == "api")
        return std::make_unique<VerificationQueue>(options.storage, kQueuedVerifications, longestWait);
    return std::make_unique<VerificationPool>(std::move(executable), options.workers, kQueuedVerifications, longestWait);
}

// The rows leave out the player id; PlayerRank adds it for the one player asked about.
Json EntryJson(const BoardEntry& entry)
{
    return Json{{"rank", entry.rank}, {"name", entry.name}, {"score", entry.score}, {"date", entry.date}, {"runId", entry.runId}};
}
} // namespace

// Members are built in the order the header declares them, whatever the order here. m_storage and
// m_pool must therefore be declared before m_sharedLevels, and m_storage before m_pages, because
// those dereference them while being built. The burst of the request limiter is a quarter of the
// minute's rate plus one: 120 a minute gives 31, and a tiny rate still gives at least 1.
LeaderboardServer::LeaderboardServer(const ServerOptions& options, std::unique_ptr<IRunStorage> storage,
                                     std::filesystem::path executable)
    : m_options(options), m_storage(std::move(storage)), m_answers(std::make_unique<AnswerCache>(kCachedAnswers)),
      m_pool(Verifier(options, std::move(executable))),
      m_slots(std::make_unique<VerificationSlots>(kVerificationsPerClient, kVerificationsInAll)),
      m_proxies(std::make_unique<TrustedProxies>(options.trustedProxies)), m_levels(std::make_unique<ReplayVerifier>()),
      m_sharedLevels(std::make_unique<LevelService>(
          options, *m_storage, *m_pool,
          [this](const httplib::Request& request, httplib::Response& response) { return Authenticated(request, response); })),
      m_submissions(std::make_unique<RateLimiter>(options.submissionsPerMinute, options.submissionBurst)),
      m_requests(std::make_unique<RateLimiter>(options.requestsPerMinute, options.requestsPerMinute / 4.0 + 1.0)),
      m_http(std::make_unique<InlineHttpServer>()), m_pages(std::make_unique<WebPages>(*m_storage))
{
    RequestGate::Limits limits;
    limits.bodyBytes = options.maxReplayBytes;
    // Behind the gate: whole requests, answered on the thread of the connection that read them.
    m_gate = std::make_unique<RequestGate>(limits, [this](const std::string& request) { return m_http->Answer(request); });
    // The same bound as the gate's, so neither is set to refuse a size the other takes.
    m_http->set_payload_max_length(options.maxReplayBytes);
    // Done in the constructor, before Serve can be called, so no request meets a half-filled route
    // table.
    Routes();
}

// The gate goes first: its connections' threads run the handlers, which use everything else.
LeaderboardServer::~LeaderboardServer() { m_gate.reset(); }

bool LeaderboardServer::IsRunId(const std::string& id)
{
    // regex_match must cover the whole text: 31 or 33 digits fail, and so does an upper-case one.
    static const std::regex kRunId("[0-9a-f]{32}");
    return std::regex_match(id, kRunId);
}

bool LeaderboardServer::IsBoardName(const std::string& board)
{
    // No leading zero, so a level has one spelling: "level-07-normal" fails. Nine digits at most,
    // so the largest number, 999999999, fits the int that Leaderboard reads with stoi.
    static const std::regex kBoard("survival|level-[1-9][0-9]{0,8}-(normal|spiral)");
    return std::regex_match(board, kBoard) || LevelService::IsBoardName(board);
}

int LeaderboardServer::Bind() { return m_gate->Bind(m_options.host, m_options.port); }

bool LeaderboardServer::Serve() { return m_gate->Serve(); }

void LeaderboardServer::Stop() { m_gate->Stop(); }

void LeaderboardServer::Routes()
{
    // Runs ahead of the routes, those of the web pages and shared levels included. Unhandled lets
    // httplib go on to the handler; Handled ends the request with the 429 written here. A
    // submission spends from this limiter and then from m_submissions.
    m_http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (m_requests->Allow(ClientOf(request)))
            return httplib::Server::HandlerResponse::Unhandled;
        response.set_header("Retry-After", "1");
        Refuse(response, 429, "too many requests from this client; try again later");
        return httplib::Server::HandlerResponse::Handled;
    });
    // httplib calls this for answers of status 400 and up, also for those a handler refused
    // itself. The checks for an empty body keep such a handler's message; a 413 gets this text
    // either way.
    m_http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 413)
            Refuse(response, 413, "the body is larger than this server accepts");
        else if (response.status == 404 && response.body.empty())
            Refuse(response, 404, "no such resource");
        else if (response.body.empty())
            Refuse(response, response.status, "the request cannot be served");
    });
    // Handlers may let a StorageError escape: its text goes to the client as a 500. The text of
    // another exception is held back, and "internal error" is sent.
    m_http->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        std::string message = "internal error";
        try
        {
            std::rethrow_exception(error);
        }
        catch (const StorageError& storage)
        {
            message = std::string("storage: ") + storage.what();
        }
        catch (...)
        {
        }
        Refuse(response, 500, message);
    });
    m_http->Get("/health", [this](const auto& request, auto& response) { Health(request, response); });
    m_http->Post("/v1/runs", [this](const auto& request, auto& response) { SubmitRun(request, response); });
    // A pattern must match the whole path. The group takes one segment, which the handler reads as
    // matches[1] and has to check itself, since the pattern excludes nothing but a slash.
    m_http->Get(R"(/v1/leaderboards/([^/]+))", [this](const auto& request, auto& response) { Leaderboard(request, response); });
    m_http->Get(R"(/v1/runs/([^/]+)/replay)", [this](const auto& request, auto& response) { RunReplay(request, response); });
    m_http->Post("/v1/players", [this](const auto& request, auto& response) { RegisterPlayer(request, response); });
    m_http->Put(R"(/v1/players/([^/]+))", [this](const auto& request, auto& response) { RenamePlayer(request, response); });
    m_http->Get(R"(/v1/players/([^/]+)/rank)", [this](const auto& request, auto& response) { PlayerRank(request, response); });
    m_pages->Route(*m_http);
    m_sharedLevels->Route(*m_http);
}

void LeaderboardServer::Health(const httplib::Request&, httplib::Response& response)
{
    // The total is thrown away: the read is there to make a broken storage throw. Catching it here
    // gives a 503 with the engine's name, where the exception handler would answer 500.
    try
    {
        (void)m_storage->Total("survival");
    }
    catch (const StorageError& error)
    {
        return Answer(response, 503, Json{{"status", "unavailable"}, {"storage", m_storage->EngineName()},
                                          {"error", std::string("storage: ") + error.what()}});
    }
    Answer(response, 200, Json{{"status", "ok"}, {"storage", m_storage->EngineName()},
                               {"simulationVersion", Replay::kSimulationVersion}, {"replayVersion", Replay::kFormatVersion}});
}

// None means the 401 is already written. Accounts keep a hash of the token, so the token is hashed
// before the lookup. The message tells a header without a usable token from a token that belongs
// to nobody.
std::optional<StoredPlayer> LeaderboardServer::Authenticated(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::string> token = PlayerToken::FromAuthorization(request.get_header_value("Authorization"));
    std::optional<StoredPlayer> player;
    if (token)
        player = m_storage->PlayerByToken(PlayerToken::Hash(*token));
    if (!player)
    {
        response.set_header("WWW-Authenticate", "Bearer");
        Refuse(response, 401, token ? "the token is no player's" : "this needs \"Authorization: Bearer TOKEN\" (POST /v1/players gives one)");
    }
    return player;
}

std::string LeaderboardServer::ClientOf(const httplib::Request& request) const
{
    // The result is the key that both rate limiters and the verification slots count by: requests
    // that get the same one share their allowances.
    return m_proxies->ClientOf(request.get_header_value(RequestGate::kClientHeader), request.get_header_value("X-Forwarded-For"));
}

// False means the 429 is already written. Callers ask before they parse anything, so a refused
// request costs little, and one that fails later has still spent its share.
bool LeaderboardServer::SpendSubmission(const httplib::Request& request, httplib::Response& response)
{
    if (m_submissions->Allow(ClientOf(request)))
        return true;
    response.set_header("Retry-After", "2");
    Refuse(response, 429, "too many submissions from this client; try again later");
    return false;
}

void LeaderboardServer::RegisterPlayer(const httplib::Request& request, httplib::Response& response)
{
    if (!SpendSubmission(request, response))
        return;
    const std::optional<AccountRequest> account = ReadAccountRequest(request, response);
    if (!account)
        return;
    std::string id = NewPlayerId();
    // A client may bring its own id. A malformed one is refused, not replaced by the id made
    // above.
    if (const Json& body = account->body; body.contains("id"))
    {
        if (!body["id"].is_string() || !IsPlayerId(body["id"].get<std::string>()))
            return Refuse(response, 400, "\"id\" must be 1 to 64 letters, digits, '_' or '-'");
        id = body["id"].get<std::string>();
    }
    // The token leaves the server in this one answer. The storage gets its hash, so a lost token
    // cannot be read back from there.
    const std::string token = PlayerToken::New();
    // There is no lookup beforehand: AddPlayer's answer alone decides whether the id was free,
    // which leaves no gap between a check and the creation.
    if (!m_storage->AddPlayer(StoredPlayer{id, account->name, PlayerToken::Hash(token), UtcNow()}))
        return Refuse(response, 409, "the player id " + id + " is taken");
    Answer(response, 201, Json{{"id", id}, {"name", account->name}, {"token", token}});
}

void LeaderboardServer::RenamePlayer(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<StoredPlayer> player = Authenticated(request, response);
    if (!player)
        return;
    // Compared before the body is read, so another player's token gets 403 whatever was sent with
    // it.
    if (player->id != request.matches[1])
        return Refuse(response, 403, "the token is another player's");
    const std::optional<AccountRequest> account = ReadAccountRequest(request, response);
    if (!account)
        return;
    m_storage->RenamePlayer(player->id, account->name);
    Answer(response, 200, Json{{"id", player->id}, {"name", account->name}});
}

// The checks run from cheap to costly: rate, size, token, parsing, owner, a stored copy, level and
// budget, and only then a slot and a verifier. The handler waits for the verdict, so the answer
// can carry the rank: 201 for a newly stored run, 200 for one that was there already.
void LeaderboardServer::SubmitRun(const httplib::Request& request, httplib::Response& response)
{
    if (!SpendSubmission(request, response))
        return;
    if (request.body.size() > m_options.maxReplayBytes)
        return Refuse(response, 413, "the replay is larger than this server accepts");
    const std::optional<StoredPlayer> player = Authenticated(request, response);
    if (!player)
        return;
    Replay replay;
    try
    {
        replay = Replay::Parse(request.body);
    }
    catch (const ReplayError& error)
    {
        // 422 sets a replay of another version apart from a broken file, which is 400; the
        // verdicts below are split the same way.
        return Refuse(response, error.GetKind() == ReplayError::Kind::OtherVersion ? 422 : 400, error.what());
    }
    // The stored run takes its player from the replay, so without this check a token could put
    // runs under someone else's id.
    if (replay.playerId != player->id)
        return Refuse(response, 403, "the replay names another player than the token's");
    // The same file sent again is answered without a new verification, so a client that lost the
    // first answer can just repeat it. The files are compared byte for byte.
    if (const std::optional<StoredRun> stored = m_storage->FindRun(replay.runId))
    {
        if (stored->replay != request.body)
            return Refuse(response, 409, "another run was stored under this run id");
        // The rank is the player's present place on the board, which a better run may hold, while
        // the score is this run's own. Without an entry the rank is 0.
        const std::optional<BoardEntry> entry = m_storage->PlayerEntry(stored->playerId, stored->board);
        return Answer(response, 200, Json{{"id", stored->runId}, {"board", stored->board},
                                          {"rank", entry ? entry->rank : 0}, {"score", stored->score}});
    }
    if (const std::optional<LevelService::Refusal> refusal = m_sharedLevels->RefuseRunOn(replay.Board()))
        return Refuse(response, refusal->status, refusal->message);
    if (const std::optional<std::string> refusal = ReplayBudget::Refusal(replay))
        return Refuse(response, 422, "the server does not verify this replay: " + *refusal);
    // Held until the method returns, through the wait and the insert. With two slots for a client,
    // a third submission sent meanwhile gets 429.
    VerificationSlots::Taken slot = m_slots->Take(ClientOf(request));
    if (!slot.slot)
    {
        // A client at its own limit gets 429 and a short wait; a server at its total gets 503 and
        // a longer one.
        const bool mine = slot.refusal == VerificationSlots::Refusal::ClientBusy;
        response.set_header("Retry-After", mine ? "2" : "5");
        return Refuse(response, mine ? 429 : 503,
                      mine ? "this client has " + std::to_string(kVerificationsPerClient) + " runs being verified; try again later"
                           : std::string("the server is verifying too many runs; try again later"));
    }
    const std::chrono::milliseconds budget = ReplayBudget::TimeFor(replay);
    std::optional<std::future<Verdict>> pending = m_pool->Submit(request.body, budget);
    // The bounded wait frees this thread even if no verdict ever comes. LongestAnswer must be
    // asked with the same budget that Submit got, because it reckons from that.
    if (!pending || pending->wait_for(m_pool->LongestAnswer(budget)) != std::future_status::ready)
    {
        response.set_header("Retry-After", "5");
        return Refuse(response, 503, "the server is verifying too many runs; try again later");
    }
    const Verdict verdict = pending->get();
    // Only Matches gets past this switch. Mismatch, OtherVersion and Damaged blame the file and
    // answer 422 or 400; Failed and Busy say nothing about it and answer 500 or 503.
    switch (verdict.status)
    {
    case Verdict::Status::Matches: break;
    case Verdict::Status::Mismatch:
        return Answer(response, 422, Json{{"error", "the replay does not verify: " + verdict.message}, {"report", verdict.report}});
    case Verdict::Status::OtherVersion: return Refuse(response, 422, verdict.message);
    case Verdict::Status::Damaged: return Refuse(response, 400, verdict.message);
    case Verdict::Status::Failed: return Refuse(response, 500, "the replay could not be verified: " + verdict.message);
    case Verdict::Status::Busy:
        response.set_header("Retry-After", "5");
        return Refuse(response, 503, verdict.message);
    }
    // The board shows the account's name, which its player may change; the replay keeps the one it recorded.
    const StoredRun run{replay.runId, replay.playerId, player->name, replay.Board(), replay.claim.score, UtcNow(), request.body,
                        PlayKey::Of(replay)};
    // FindRun above does not settle it: the same run may have been stored by another request
    // during the verification, so the outcome decides again.
    const IRunStorage::Insertion stored = m_storage->Insert(run);
    using Outcome = IRunStorage::Insertion::Outcome;
    switch (stored.outcome)
    {
    case Outcome::OtherRunUnderId: return Refuse(response, 409, "another run was stored under this run id");
    case Outcome::PlayStoredElsewhere:
        return Refuse(response, 409, "this play is stored already, under another run id or player");
    // Counted for a newly stored run alone, so one sent twice does not count twice.
    case Outcome::Stored: m_sharedLevels->CountRun(run.board); break;
    case Outcome::AlreadyStored: break;
    }
    Answer(response, stored.outcome == Outcome::Stored ? 201 : 200,
           Json{{"id", run.runId}, {"board", run.board}, {"rank", stored.entry.rank}, {"score", run.score}});
}

// read writes the response itself and returns whether it may be kept, so refusals stay out of the
// cache. When the storage gives no version, read still answers but nothing is looked up or kept.
template <class Read>
void LeaderboardServer::AnswerRead(const std::string& board, const std::string& key, httplib::Response& response, Read&& read)
{
    // The version is read first: what is read after it is at least as new.
    const std::optional<std::string> version = m_storage->BoardVersion(board);
    if (version)
        if (const std::shared_ptr<const std::string> kept = m_answers->Find(board, *version, key))
        {
            response.status = 200;
            response.set_content(*kept, kJson);
            return;
        }
    // Say version 7 was read and a run arrives during read: the fresh page is kept under 7, and
    // the next request sees 8 and reads again. Taking the version afterwards could keep an old
    // page under 8 and serve it as current.
    if (read() && version)
        m_answers->Keep(board, *version, key, response.body);
}

void LeaderboardServer::Leaderboard(const httplib::Request& request, httplib::Response& response)
{
    const std::string board = request.matches[1];
    // At most 64 bytes of the unknown name are quoted back. A UTF-8 character cut in half there is
    // replaced by Answer.
    if (!IsBoardName(board))
        return Refuse(response, 404, "no board \"" + board.substr(0, 64) + "\": boards are survival, level-N-normal and level-N-spiral");
    // Without parameters the page is offset 0, limit 50. A malformed or out-of-range value such as
    // limit=101 gives none and is refused inside read, after the board's existence is settled.
    const std::optional<std::int64_t> offset = Number(request, "offset", 0, 0, 1000000000);
    const std::optional<std::int64_t> limit = Number(request, "limit", 50, 1, kLongestPage);
    const auto read = [&] {
        // A level's board exists for this build's levels and shared levels, and for another level
        // once a run of it is stored.
        const std::int64_t total = m_storage->Total(board);
        // The name has passed IsBoardName, so what follows "level-" starts with digits: for
        // "level-12-normal" stoi reads "12-normal" and stops at the dash with 12.
        const bool known = board == "survival" || (LevelService::IsBoardName(board) ? m_sharedLevels->HasBoard(board)
                                                                                    : m_levels->IsShippedLevel(std::stoi(board.substr(6))));
        if (total == 0 && !known)
        {
            Refuse(response, 404, "no board \"" + board + "\": no such level");
            return false;
        }
        if (!offset || !limit)
        {
            Refuse(response, 400, "offset must be 0 or more and limit from 1 to " + std::to_string(kLongestPage));
            return false;
        }
        Json entries = Json::array();
        for (const BoardEntry& entry : m_storage->Page(board, *offset, *limit))
            entries.push_back(EntryJson(entry));
        Answer(response, 200, Json{{"board", board}, {"total", total}, {"entries", entries}});
        // An empty board's answer turns 404 once its shared level goes: it is not kept.
        return total > 0;
    };
    // Without both numbers there is no key to keep an answer under; read is called just to choose
    // between 404 and 400.
    if (!offset || !limit)
    {
        read();
        return;
    }
    // The leading word separates the kinds of answer for one board: "page 0 50" here, "rank " and
    // the player's id in PlayerRank.
    AnswerRead(board, "page " + std::to_string(*offset) + " " + std::to_string(*limit), response, read);
}

void LeaderboardServer::RunReplay(const httplib::Request& request, httplib::Response& response)
{
    const std::string id = request.matches[1];
    if (!IsRunId(id))
        return Refuse(response, 400, "a run id is 32 lower-case hexadecimal digits");
    const std::optional<StoredRun> run = m_storage->FindRun(id);
    if (!run)
        return Refuse(response, 404, "no run " + id);
    response.status = 200;
    // The bytes go out as they were submitted, not written anew, so this file sent to SubmitRun
    // again still equals the stored one.
    response.set_content(run->replay, kJson);
}

void LeaderboardServer::PlayerRank(const httplib::Request& request, httplib::Response& response)
{
    const std::string player = request.matches[1];
    const std::string board = request.get_param_value("board");
    if (!IsBoardName(board))
        return Refuse(response, 400, "?board= must name a board: survival, level-N-normal or level-N-spiral");
    // Only the length is checked, which also bounds the cache key. Characters that registration
    // would refuse are simply looked up.
    if (player.empty() || player.size() > 64)
        return Refuse(response, 400, "a player id is 1 to 64 bytes");
    AnswerRead(board, "rank " + player, response, [&] {
        const std::optional<BoardEntry> entry = m_storage->PlayerEntry(player, board);
        if (!entry)
        {
            Refuse(response, 404, "the player has no run on " + board);
            // Keeps the 404 out of the cache, so asking for unknown ids takes no room there.
            return false;
        }
        Json body = EntryJson(*entry);
        body["player"] = player;
        body["board"] = board;
        Answer(response, 200, body);
        return true;
    });
}
} // namespace Zarnith::Server
