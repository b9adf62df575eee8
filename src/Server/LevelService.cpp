/*
 * Answers the HTTP requests about shared levels and decides which custom boards exist and which
 * still take runs. A level offered for sharing is parsed, named after the account, looked up by
 * its id, held against the author's limits, played by the verifier and only then stored, so the
 * cheap checks come before the costly one. The board questions go through LevelIdOf, because a
 * custom board's name carries its level's id. Removal only marks a level: it leaves the lists,
 * while its file and boards can still be read.
 */
#include "Server/LevelService.h"

#include <regex>

#include <httplib.h>

#include "Gameplay/Levels/LevelFile.h"
#include "Server/HttpJson.h"
#include "Server/IRunStorage.h"
#include "Server/RateLimiter.h"
#include "Server/IVerifier.h"
#include "Server/VerifyWorker.h"

namespace Zarnith::Server
{
namespace
{
using Json = HttpJson::Json;
constexpr std::int64_t kLongestPage = 100;
// The bot plays the longest level (600 s) in a few seconds.
constexpr std::chrono::milliseconds kProofTime{30000};

// A level without a score says null for best, so the field is present either way. The two board
// names built here must keep the form IsBoardName accepts, or the boards announced to clients
// would not be recognised.
Json Summary(const SharedLevel& level)
{
    return Json{{"id", level.id},
                {"name", level.name},
                {"author", level.authorName},
                {"plays", level.plays},
                {"best", level.best ? Json(*level.best) : Json()},
                {"date", level.date},
                {"boards", Json::array({"custom-" + level.id + "-normal", "custom-" + level.id + "-spiral"})}};
}
} // namespace

// The hourly allowance becomes one per minute, and 60.0 keeps the fraction: 30 levels an hour give
// 0.5.
LevelService::LevelService(const ServerOptions& options, IRunStorage& storage, IVerifier& verifier,
                           Authenticate authenticate)
    : m_options(options), m_storage(storage), m_verifier(verifier), m_authenticate(std::move(authenticate)),
      m_publishing(std::make_unique<RateLimiter>(options.levelsPerHour / 60.0, options.levelBurst))
{
}

// Defined where RateLimiter is a complete type, which the unique_ptr needs in order to delete it.
LevelService::~LevelService() = default;

// The handlers capture this, so the service must outlive their use by the server. The parentheses
// in the last two paths capture the id that Requested reads.
void LevelService::Route(httplib::Server& http)
{
    http.Post("/v1/levels", [this](const auto& request, auto& response) { Publish(request, response); });
    http.Get("/v1/levels", [this](const auto& request, auto& response) { List(request, response); });
    http.Get(R"(/v1/levels/([^/]+))", [this](const auto& request, auto& response) { Get(request, response); });
    http.Delete(R"(/v1/levels/([^/]+))", [this](const auto& request, auto& response) { Remove(request, response); });
}

bool LevelService::IsBoardName(const std::string& board)
{
    // Compiled once: every board read asks, before any cache can answer.
    static const std::regex kBoard("custom-[0-9a-f]{32}-(normal|spiral)");
    return std::regex_match(board, kBoard);
}

std::optional<std::string> LevelService::LevelIdOf(const std::string& board)
{
    // The name is checked first, so the cut is in range: the 7 characters of "custom-" are skipped
    // and the next 32 are the id, which leaves out "-normal" or "-spiral".
    if (!IsBoardName(board))
        return std::nullopt;
    return board.substr(std::string_view("custom-").size(), 32);
}

std::optional<LevelService::Refusal> LevelService::RefuseRunOn(const std::string& board)
{
    // No refusal means only that this service has no objection: a board that is not a shared
    // level's gets the same answer, so the caller must judge those itself.
    const std::optional<std::string> id = LevelIdOf(board);
    if (!id)
        return std::nullopt;
    const std::optional<SharedLevel> level = m_storage.FindLevel(*id);
    if (!level)
        return Refusal{422, "the run is of a level nobody has shared: share it first (POST /v1/levels)"};
    if (level->removed)
        return Refusal{410, "the level was removed by its author: its boards take no more runs"};
    return std::nullopt;
}

bool LevelService::HasBoard(const std::string& board)
{
    const std::optional<std::string> id = LevelIdOf(board);
    return id && m_storage.FindLevel(*id);
}

void LevelService::CountRun(const std::string& board)
{
    if (const std::optional<std::string> id = LevelIdOf(board))
        m_storage.CountPlay(*id);
}

void LevelService::Publish(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<StoredPlayer> author = m_authenticate(request, response);
    if (!author)
        return;
    if (request.body.size() > LevelFile::kMostBytes)
        return HttpJson::Refuse(response, 413, "a level file is at most " + std::to_string(LevelFile::kMostBytes) + " bytes");
    LevelFile level;
    try
    {
        level = LevelFile::Parse(request.body);
    }
    catch (const LevelFileError& error)
    {
        return HttpJson::Refuse(response, 400, error.what());
    }
    // The author is the account's: a name the file claims is not taken on its word.
    level.author = author->name;
    const std::string id = level.Id();
    // A level already stored is answered before the limits and the verifier are reached, so
    // sharing it again is not held against the allowance. A removed one stays refused, to its
    // author as well.
    if (const std::optional<SharedLevel> known = m_storage.FindLevel(id))
    {
        if (known->removed)
            return HttpJson::Refuse(response, 410, "this level was shared and then removed by its author");
        return HttpJson::Answer(response, 200, Summary(*known));
    }
    if (!m_publishing->Allow(author->id))
    {
        response.set_header("Retry-After", "60");
        return HttpJson::Refuse(response, 429, "too many levels shared by this player; try again later");
    }
    if (m_storage.LevelsOf(author->id) >= m_options.levelsPerPlayer)
        return HttpJson::Refuse(response, 403, "this player has shared " + std::to_string(m_options.levelsPerPlayer) +
                                                   " levels, the most one player may; remove one first");
    std::optional<std::future<Verdict>> pending = m_verifier.Submit(VerifyWorker::kLevelRequest + level.Write(), kProofTime);
    // No future means the work was not taken; testing that first keeps wait_for off an empty
    // optional. Running out of the time LongestAnswer gives for this proof is answered in the same
    // way.
    if (!pending || pending->wait_for(m_verifier.LongestAnswer(kProofTime)) != std::future_status::ready)
    {
        response.set_header("Retry-After", "5");
        return HttpJson::Refuse(response, 503, "the server is verifying too much; try again later");
    }
    const Verdict verdict = pending->get();
    switch (verdict.status)
    {
    case Verdict::Status::Matches: break;
    case Verdict::Status::Mismatch:
        return HttpJson::Answer(response, 422, Json{{"error", verdict.message}, {"report", verdict.report}});
    case Verdict::Status::Damaged:
    case Verdict::Status::OtherVersion: return HttpJson::Refuse(response, 400, verdict.message);
    case Verdict::Status::Failed: return HttpJson::Refuse(response, 500, "the level could not be played: " + verdict.message);
    case Verdict::Status::Busy:
        response.set_header("Retry-After", "5");
        return HttpJson::Refuse(response, 503, verdict.message);
    }
    // The file kept is the parsed level written out again after its author was set, not the bytes
    // received. Plays start at 0, with no removal and no best score.
    const SharedLevel shared{id, level.name, author->id, author->name, level.Write(), HttpJson::UtcNow(), 0, false, std::nullopt};
    // Another request may have stored the same id since the look-up; created is then false, and
    // the level already there is answered with 200.
    const auto [stored, created] = m_storage.Publish(shared);
    HttpJson::Answer(response, created ? 201 : 200, Summary(stored));
}

void LevelService::List(const httplib::Request& request, httplib::Response& response)
{
    const std::string sort = request.has_param("sort") ? request.get_param_value("sort") : "new";
    if (sort != "new" && sort != "top")
        return HttpJson::Refuse(response, 400, "sort must be new or top");
    const std::optional<std::int64_t> offset = HttpJson::Number(request, "offset", 0, 0, 1000000000);
    const std::optional<std::int64_t> limit = HttpJson::Number(request, "limit", 50, 1, kLongestPage);
    if (!offset || !limit)
        return HttpJson::Refuse(response, 400, "offset must be 0 or more and limit from 1 to " + std::to_string(kLongestPage));
    Json levels = Json::array();
    for (const SharedLevel& level :
         m_storage.LevelPage(sort == "new" ? ILevelStorage::Order::Newest : ILevelStorage::Order::MostPlayed, *offset, *limit))
        levels.push_back(Summary(level));
    // The total counts the levels still shared, not those on this page, so a client can tell
    // whether more follow.
    HttpJson::Answer(response, 200, Json{{"sort", sort}, {"total", m_storage.LevelTotal()}, {"levels", levels}});
}

std::optional<SharedLevel> LevelService::Requested(const httplib::Request& request, httplib::Response& response)
{
    const std::string id = request.matches[1];
    if (!LevelFile::IsId(id))
    {
        HttpJson::Refuse(response, 400, "a level id is 32 lower-case hexadecimal digits");
        return std::nullopt;
    }
    // Removed levels are found too: Get shows them with removed set, and a second Remove by the
    // author succeeds again.
    std::optional<SharedLevel> level = m_storage.FindLevel(id);
    if (!level)
        HttpJson::Refuse(response, 404, "no level " + id);
    return level;
}

void LevelService::Get(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<SharedLevel> level = Requested(request, response);
    if (!level)
        return;
    Json body = Summary(*level);
    body["removed"] = level->removed;
    body["file"] = level->file;
    HttpJson::Answer(response, 200, body);
}

void LevelService::Remove(const httplib::Request& request, httplib::Response& response)
{
    // The token comes before the look-up, so a request without one is turned away whether or not
    // the level exists.
    const std::optional<StoredPlayer> author = m_authenticate(request, response);
    if (!author)
        return;
    const std::optional<SharedLevel> level = Requested(request, response);
    if (!level)
        return;
    if (level->authorId != author->id)
        return HttpJson::Refuse(response, 403, "only the level's author may remove it");
    m_storage.RemoveLevel(level->id);
    HttpJson::Answer(response, 200, Json{{"id", level->id}, {"removed", true}});
}
} // namespace Zarnith::Server
