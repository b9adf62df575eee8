#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Server/BoardVersions.h"
#include "Server/ConnectionPool.h"
#include "Server/IRunStorage.h"
#include "Server/RedisConnection.h"

namespace Zarnith::Server
{
// The boards' ranks kept in Redis: per board a sorted set of each player's best (ranked exactly as
// the database ranks: score, then the earlier date, then the player id), a hash of the entries
// and a key saying the set is complete, whose value (the board's version) changes with every
// change to the board, whichever server makes it. Every read answers none while that key is missing (the
// board was never built, or Redis lost its data): the caller builds the board from the database
// and asks again. Every call throws RedisError when Redis cannot be reached.
class RedisRankIndex
{
public:
    // "redis://HOST:PORT". Throws RedisError for any other form or when Redis does not answer.
    explicit RedisRankIndex(const std::string& address);

    // The player's best on the board as the database has it now; an older best that comes late
    // (from another server) never replaces a better one.
    void Put(const std::string& board, const BoardEntry& best);
    void Rename(const std::string& board, const std::string& playerId, const std::string& name);
    // Every best of the board, then the board is complete (unless it has none).
    void Build(const std::string& board, const std::vector<BoardEntry>& bests);

    // The outer none: the board is not complete. The inner: the player has no run there.
    std::optional<std::optional<BoardEntry>> PlayerEntry(const std::string& board, const std::string& playerId);
    std::optional<std::vector<BoardEntry>> Page(const std::string& board, std::int64_t offset, std::int64_t limit);
    std::optional<std::int64_t> Total(const std::string& board);
    // The board's version; none while the board is not complete.
    std::optional<std::string> Version(const std::string& board);

private:
    struct Script
    {
        const char* body;
        std::string sha;
    };
    Script Load(const char* body);
    // `use` on a connection of the pool; one on which Redis failed is dropped, not lent again.
    template <class Use>
    auto WithConnection(Use&& use);
    RedisConnection::Reply Run(const Script& script, const std::string& board, std::vector<std::string> arguments);

    std::string m_host;
    int m_port = 0;
    ConnectionPool<RedisConnection> m_connections;
    Script m_put;
    Script m_rename;
    Script m_entry;
    Script m_page;
    Script m_total;
    BoardVersions m_versions;
};
} // namespace Zarnith::Server
