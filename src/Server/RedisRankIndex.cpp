/*
 * Keeps a ranking of each board's best runs in Redis, as a sorted set for the order, a hash for
 * the entries and a key that marks the board complete and holds its version. Changes to entries go
 * through Lua scripts, which Redis runs atomically, so the set and hash move together. Build fills
 * a board and sets the key last. Until then reads return nullopt, which differs from a complete
 * board that lacks the player.
 */
#include "Server/RedisRankIndex.h"

#include <hiredis/hiredis.h>

#include <regex>

#include <nlohmann/json.hpp>

namespace Zarnith::Server
{
namespace
{
using Json = nlohmann::json;

// Enough for the handler threads; Redis serves them one at a time anyway.
constexpr std::size_t kConnections = 32;
// Limits how many replies wait in memory at once: 2500 entries go as 1000, 1000 and 500.
constexpr std::size_t kBuildBatch = 1000;

// The sorted set ranks by its score, then by its member's bytes: the score is minus the run's
// score, the member "DATE PLAYER" (a date has no space, and every date has one width), so the
// lowest rank is the best run and ties go to the earlier date, then the lower player id.
// KEYS: the set, the entries, the completeness key (the board's version). A change to a complete
// board gives it the version in the last ARGV; the entry it holds already changes nothing.
constexpr const char* kPut = R"(
local old = redis.call('HGET', KEYS[2], ARGV[1])
if old == ARGV[4] then return 0 end
if old then
  local entry = cjson.decode(old)
  if entry.score > tonumber(ARGV[2]) then return 0 end
  redis.call('ZREM', KEYS[1], entry.date .. ' ' .. ARGV[1])
end
redis.call('ZADD', KEYS[1], -tonumber(ARGV[2]), ARGV[3] .. ' ' .. ARGV[1])
redis.call('HSET', KEYS[2], ARGV[1], ARGV[4])
if redis.call('EXISTS', KEYS[3]) == 1 then redis.call('SET', KEYS[3], ARGV[5]) end
return 1
)";
// Score and date stay as they are, so the sorted set's member remains valid and only the hash
// changes. A player without an entry leaves the version alone.
constexpr const char* kRename = R"(
local found = redis.call('HGET', KEYS[2], ARGV[1])
if not found then return 0 end
local entry = cjson.decode(found)
entry.name = ARGV[2]
redis.call('HSET', KEYS[2], ARGV[1], cjson.encode(entry))
if redis.call('EXISTS', KEYS[3]) == 1 then redis.call('SET', KEYS[3], ARGV[3]) end
return 1
)";
// Gives three answers: false, which reaches the client as nil, for an incomplete board; an empty
// array for a player without an entry; otherwise the rank and the entry. ZRANK counts from 0,
// hence the 1 added.
constexpr const char* kEntry = R"(
if redis.call('EXISTS', KEYS[3]) == 0 then return false end
local found = redis.call('HGET', KEYS[2], ARGV[1])
if not found then return {} end
local entry = cjson.decode(found)
return {redis.call('ZRANK', KEYS[1], entry.date .. ' ' .. ARGV[1]) + 1, found}
)";
// The player id is what follows the member's first space, so "DATE p7" looks up "p7". A missing
// entry becomes '{}' to hold its place, so the entries after it keep their ranks.
constexpr const char* kPage = R"(
if redis.call('EXISTS', KEYS[3]) == 0 then return false end
local entries = {}
for i, member in ipairs(redis.call('ZRANGE', KEYS[1], ARGV[1], ARGV[2])) do
  entries[i] = redis.call('HGET', KEYS[2], string.sub(member, string.find(member, ' ', 1, true) + 1)) or '{}'
end
return entries
)";
constexpr const char* kTotal = R"(
if redis.call('EXISTS', KEYS[3]) == 0 then return false end
return redis.call('ZCARD', KEYS[1])
)";

// The order is that of KEYS[1] to KEYS[3] in the scripts. Board "b" gives "zarnith:{b}:ranks",
// then "entries" and "complete" under the same prefix.
std::vector<std::string> Keys(const std::string& board)
{
    // One hash tag per board keeps a board's keys together on a cluster.
    const std::string prefix = "zarnith:{" + board + "}:";
    return {prefix + "ranks", prefix + "entries", prefix + "complete"};
}

// Yields ARGV[1] to ARGV[4] of the put script; the caller appends the version as the fifth. The
// JSON dump sorts its keys, so equal entries give equal text, which the script compares to detect
// no change. The rank is left out because it comes from the set.
std::vector<std::string> PutArguments(const BoardEntry& best)
{
    const Json entry{{"player", best.playerId}, {"name", best.name}, {"score", best.score}, {"date", best.date},
                     {"runId", best.runId}};
    return {best.playerId, std::to_string(best.score), best.date, entry.dump()};
}

// Parsing without exceptions turns broken text into a non-object, reported here as a RedisError.
// Absent fields get blank or zero values.
BoardEntry Parse(const std::string& text, std::int64_t rank)
{
    const Json entry = Json::parse(text, nullptr, false);
    if (!entry.is_object())
        throw RedisError("redis: a damaged entry in the rank index");
    return BoardEntry{rank, entry.value("name", ""), entry.value("score", std::int64_t{0}), entry.value("date", ""),
                      entry.value("runId", ""), entry.value("player", "")};
}

std::string Text(const redisReply* reply) { return std::string(reply->str, reply->len); }
} // namespace

// The pool's factory reads the host and port when it is called, so both must be set before the
// first Load asks for a connection.
RedisRankIndex::RedisRankIndex(const std::string& address)
    : m_connections([this] { return std::make_unique<RedisConnection>(m_host, m_port); }, kConnections)
{
    std::smatch parts;
    // At most five digits keep stoi from overflowing; the comparison then rejects ports such as
    // 70000.
    if (!std::regex_match(address, parts, std::regex(R"(redis://([^:/]+|\[[0-9a-fA-F:]+\]):([0-9]{1,5})/?)")) ||
        std::stoi(parts[2]) > 65535)
        throw RedisError("a rank index is redis://HOST:PORT, found " + address);
    m_host = parts[1];
    // The brackets only separate an IPv6 address from the port: "[::1]" becomes "::1".
    if (m_host.front() == '[')
        m_host = m_host.substr(1, m_host.size() - 2);
    m_port = std::stoi(parts[2]);
    m_put = Load(kPut);
    m_rename = Load(kRename);
    m_entry = Load(kEntry);
    m_page = Load(kPage);
    m_total = Load(kTotal);
}

// Redis answers with the script's SHA, which later calls send instead of the body. The body is
// kept for a server that no longer knows the SHA.
RedisRankIndex::Script RedisRankIndex::Load(const char* body)
{
    const auto connection = m_connections.Acquire();
    const RedisConnection::Reply sha = connection->Run({"SCRIPT", "LOAD", body});
    if (sha->type != REDIS_REPLY_STRING)
        throw RedisError("redis: cannot load a script: " + Text(sha.get()));
    return Script{body, Text(sha.get())};
}

// Any RedisError discards the connection, even one thrown for an error reply, so a broken stream
// or unread replies never reach the next user. It stands above its callers because its return type
// is deduced.
template <class Use>
auto RedisRankIndex::WithConnection(Use&& use)
{
    auto connection = m_connections.Acquire();
    try
    {
        return use(*connection);
    }
    catch (const RedisError&)
    {
        connection.Discard();
        throw;
    }
}

RedisConnection::Reply RedisRankIndex::Run(const Script& script, const std::string& board, std::vector<std::string> arguments)
{
    RedisConnection::Command command{"EVALSHA", script.sha, "3"};
    for (std::string& key : Keys(board))
        command.push_back(std::move(key));
    command.insert(command.end(), std::make_move_iterator(arguments.begin()), std::make_move_iterator(arguments.end()));
    return WithConnection([&](RedisConnection& connection) {
        RedisConnection::Reply reply = connection.Run(command);
        // A restarted Redis has forgotten the scripts: the body teaches it again.
        if (reply->type == REDIS_REPLY_ERROR && Text(reply.get()).rfind("NOSCRIPT", 0) == 0)
        {
            // EVAL takes the same key count, keys and arguments, so only the first two words
            // change.
            command[0] = "EVAL";
            command[1] = script.body;
            reply = connection.Run(command);
        }
        if (reply->type == REDIS_REPLY_ERROR)
            throw RedisError("redis: " + Text(reply.get()));
        return reply;
    });
}

void RedisRankIndex::Put(const std::string& board, const BoardEntry& best)
{
    std::vector<std::string> arguments = PutArguments(best);
    // Must come last, as the script reads the version from ARGV[5].
    arguments.push_back(m_versions.Next());
    Run(m_put, board, std::move(arguments));
}

void RedisRankIndex::Rename(const std::string& board, const std::string& playerId, const std::string& name)
{
    Run(m_rename, board, {playerId, name, m_versions.Next()});
}

// Uses the same script as Put, so a better run stored meanwhile is not overwritten by an older
// list. A failure midway leaves a board that was incomplete still incomplete, and building again
// is harmless because entries already held change nothing.
void RedisRankIndex::Build(const std::string& board, const std::vector<BoardEntry>& bests)
{
    const std::vector<std::string> keys = Keys(board);
    WithConnection([&](RedisConnection& connection) {
        // A Redis that lost its data may have lost the scripts too.
        if (connection.Run({"SCRIPT", "LOAD", m_put.body})->type == REDIS_REPLY_ERROR)
            throw RedisError("redis: cannot load a script");
        for (std::size_t start = 0; start < bests.size(); start += kBuildBatch)
        {
            std::vector<RedisConnection::Command> batch;
            for (std::size_t i = start; i < std::min(bests.size(), start + kBuildBatch); ++i)
            {
                RedisConnection::Command command{"EVALSHA", m_put.sha, "3", keys[0], keys[1], keys[2]};
                for (std::string& argument : PutArguments(bests[i]))
                    command.push_back(std::move(argument));
                // Another server may have completed the board meanwhile.
                command.push_back(m_versions.Next());
                batch.push_back(std::move(command));
            }
            // An error on a single entry throws before the completeness key is written.
            for (const RedisConnection::Reply& reply : connection.Pipeline(batch))
                if (reply->type == REDIS_REPLY_ERROR)
                    throw RedisError("redis: " + Text(reply.get()));
        }
        // An empty board stays incomplete, so that probing boards no one played adds no keys.
        if (!bests.empty() && connection.Run({"SET", keys[2], m_versions.Next()})->type == REDIS_REPLY_ERROR)
            throw RedisError("redis: cannot mark board " + board + " complete");
    });
}

// The outer optional is empty when the board is incomplete and the index cannot tell; the inner
// one is empty when a complete board has no entry for the player.
std::optional<std::optional<BoardEntry>> RedisRankIndex::PlayerEntry(const std::string& board, const std::string& playerId)
{
    const RedisConnection::Reply reply = Run(m_entry, board, {playerId});
    if (reply->type == REDIS_REPLY_NIL)
        return std::nullopt;
    if (reply->type != REDIS_REPLY_ARRAY)
        throw RedisError("redis: an unexpected answer to a rank");
    // The script's empty array: the board is complete, the player is not on it.
    if (reply->elements < 2)
        return std::optional<BoardEntry>();
    return Parse(Text(reply->element[1]), reply->element[0]->integer);
}

std::optional<std::vector<BoardEntry>> RedisRankIndex::Page(const std::string& board, std::int64_t offset, std::int64_t limit)
{
    // ZRANGE includes both ends, so offset 20 and limit 10 ask for 20 to 29.
    const RedisConnection::Reply reply = Run(m_page, board, {std::to_string(offset), std::to_string(offset + limit - 1)});
    if (reply->type == REDIS_REPLY_NIL)
        return std::nullopt;
    if (reply->type != REDIS_REPLY_ARRAY)
        throw RedisError("redis: an unexpected answer to a page");
    std::vector<BoardEntry> entries;
    // Ranks start at 1: with offset 20 the first entry gets rank 21.
    for (std::size_t i = 0; i < reply->elements; ++i)
        entries.push_back(Parse(Text(reply->element[i]), offset + static_cast<std::int64_t>(i) + 1));
    return entries;
}

std::optional<std::int64_t> RedisRankIndex::Total(const std::string& board)
{
    const RedisConnection::Reply reply = Run(m_total, board, {});
    // Nil means incomplete, which is not the same as a total of zero.
    if (reply->type == REDIS_REPLY_NIL)
        return std::nullopt;
    return reply->integer;
}

std::optional<std::string> RedisRankIndex::Version(const std::string& board)
{
    return WithConnection([&](RedisConnection& connection) -> std::optional<std::string> {
        // The completeness key's value is the version, so a plain GET answers both questions; nil
        // means the board is not complete.
        const RedisConnection::Reply reply = connection.Run({"GET", Keys(board)[2]});
        if (reply->type == REDIS_REPLY_NIL)
            return std::nullopt;
        if (reply->type != REDIS_REPLY_STRING)
            throw RedisError("redis: an unexpected answer to a board's version");
        return Text(reply.get());
    });
}
} // namespace Zarnith::Server
