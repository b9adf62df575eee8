/*
 * Turns requests about shared levels into calls to the leaderboard server, and the replies into
 * rows, a level or a line of text. Without an online service a request is answered at once through
 * its callback; otherwise the callback runs from the reply handler. There a negative status counts
 * as unreachable, other refusals carry the server's reason, and good lists and levels go through
 * ReadList and ReadLevel, whose LevelFileError becomes an error value.
 */
#include "Services/LevelSharing.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/JsonLimits.h"
#include "Platform/GameServices/OnlineGameServices.h"

namespace Zarnith
{
namespace
{
using Json = nlohmann::json;
constexpr const char* kNoServer = "Sharing needs a leaderboard server";
constexpr const char* kUnreachable = "The leaderboard server cannot be reached";

constexpr Engine::JsonLimits kAnswerLimits{1u << 20, 16};

// The answer as JSON, or null when it is too large, too deep or no JSON.
Json Parse(std::string_view body)
{
    // Checked on the raw text, so the parser never builds a tree from an answer beyond the limits.
    if (!kAnswerLimits.Check(body).empty())
        return Json();
    // With exceptions off, bad text gives a discarded value. Like null it is no object, so one
    // is_object test in the callers covers both.
    return Json::parse(body, nullptr, false);
}

std::string ErrorOf(const std::string& body)
{
    const Json document = Parse(body);
    // The key must be known to exist before the lookup, since operator[] on a const object does
    // not allow a missing one.
    if (document.is_object() && document.contains("error") && document["error"].is_string())
        return document["error"].get<std::string>().substr(0, 300);
    return "no reason given";
}
} // namespace

// The cast gives null for any other kind of service, and that null is what the requests test. Both
// members refer to the one object passed in, which must outlive this one.
LevelSharing::LevelSharing(IGameServices& services)
    : m_online(dynamic_cast<OnlineGameServices*>(&services)), m_services(services)
{
}

void LevelSharing::Publish(const LevelFile& level, std::function<void(const std::string& status)> done)
{
    if (m_online == nullptr)
        return done(kNoServer);
    LevelFile shared = level;
    const std::string& player = m_services.LocalPlayer().name;
    // ReadList drops rows whose author breaks the name rules, so a player name that would fail
    // there is replaced. Only the copy changes, not the caller's level.
    shared.author = LevelFile::NameProblem(player).empty() ? player : "Player";
    m_online->Send("POST", "/v1/levels", shared.Write(), true,
                       [done = std::move(done)](int status, const std::string& body) {
                           if (status == 200 || status == 201)
                           {
                               const Json document = Parse(body);
                               const std::string id = document.is_object() ? document.value("id", "") : "";
                               done("Shared as " + id.substr(0, 8));
                           }
                           else if (status < 0)
                               done(kUnreachable);
                           else
                               done("Not shared: " + ErrorOf(body));
                       });
}

void LevelSharing::List(bool top, int offset, int limit, std::function<void(const Rows& rows)> done)
{
    if (m_online == nullptr)
        return done(Rows::FromError(kNoServer));
    const std::string path = std::string("/v1/levels?sort=") + (top ? "top" : "new") + "&offset=" + std::to_string(offset) +
                             "&limit=" + std::to_string(limit);
    // The handler captures the callback but not this object, which may therefore be gone when the
    // reply comes. ReadList can be called from it because it is static.
    m_online->Send("GET", path, "", false, [done = std::move(done)](int status, const std::string& body) {
        if (status < 0)
            return done(Rows::FromError(kUnreachable));
        if (status != 200)
            return done(Rows::FromError("The server did not list its levels: {0}", ErrorOf(body)));
        try
        {
            done(ReadList(body));
        }
        catch (const LevelFileError& error)
        {
            done(Rows::FromError("The server's list cannot be read: {0}", error.what()));
        }
    });
}

void LevelSharing::Download(const std::string& id, std::function<void(const Downloaded& level)> done)
{
    // The id goes into the request's path: only an id of the digest's own form is asked for.
    if (m_online == nullptr || !LevelFile::IsId(id))
        return done(Downloaded::FromError(m_online == nullptr ? kNoServer : "No such level"));
    // The id is kept with the request so that ReadLevel can compare the reply with what was asked
    // for.
    m_online->Send("GET", "/v1/levels/" + id, "", false, [id, done = std::move(done)](int status, const std::string& body) {
        if (status < 0)
            return done(Downloaded::FromError(kUnreachable));
        if (status != 200)
            return done(Downloaded::FromError("The level cannot be downloaded: {0}", ErrorOf(body)));
        try
        {
            done(ReadLevel(body, id));
        }
        catch (const LevelFileError& error)
        {
            done(Downloaded::FromError("The level cannot be downloaded: {0}", error.what()));
        }
    });
}

// A malformed answer throws, but a malformed row is only skipped: of two rows, one without a name,
// the other is still listed. An empty array gives an empty list, not an error.
std::vector<LevelSharing::Row> LevelSharing::ReadList(std::string_view body)
{
    const Json document = Parse(body);
    if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array())
        throw LevelFileError("the answer has no list of levels");
    std::vector<Row> rows;
    for (const Json& entry : document["levels"])
    {
        // value() throws on anything but an object, so this test has to come first.
        if (!entry.is_object())
            continue;
        const Json& id = entry.value("id", Json());
        const Json& name = entry.value("name", Json());
        const Json& author = entry.value("author", Json());
        const Json& plays = entry.value("plays", Json());
        const Json& best = entry.value("best", Json());
        // The type tests stand before the reads because get throws on a wrong type. A missing
        // field reads as null, which only best may be.
        if (!id.is_string() || !LevelFile::IsId(id.get<std::string>()) || !name.is_string() || !author.is_string() ||
            !LevelFile::NameProblem(name.get<std::string>()).empty() ||
            !LevelFile::NameProblem(author.get<std::string>()).empty() || !plays.is_number_integer() ||
            !(best.is_null() || best.is_number_integer()))
            continue;
        rows.push_back(Row{id.get<std::string>(), name.get<std::string>(), author.get<std::string>(), plays.get<std::int64_t>(),
                           best.is_null() ? std::nullopt : std::optional(best.get<std::int64_t>())});
    }
    return rows;
}

LevelFile LevelSharing::ReadLevel(std::string_view body, const std::string& id)
{
    const Json document = Parse(body);
    if (!document.is_object() || !document.contains("file") || !document["file"].is_string())
        throw LevelFileError("the answer has no level file");
    LevelFile level = LevelFile::Parse(document["file"].get<std::string>());
    // The id is taken from the parsed level, not from a field of the answer.
    if (level.Id() != id)
        throw LevelFileError("the server sent another level than the one asked for");
    return level;
}
} // namespace Zarnith
