#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The statements both storage engines run, with $N parameters (which SQLite reads too), so the
// two engines keep one schema and one ranking.
namespace Zarnith::Server::RunStorageSql
{
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS runs (run_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL, "
    "board TEXT NOT NULL, score BIGINT NOT NULL, date TEXT NOT NULL, replay TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS runs_player ON runs (player_id)",
    // What each run played, so one play is stored once, whatever run id or player it names.
    "CREATE TABLE IF NOT EXISTS plays (play_key TEXT PRIMARY KEY, run_id TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS best (board TEXT NOT NULL, player_id TEXT NOT NULL, run_id TEXT NOT NULL, "
    "name TEXT NOT NULL, score BIGINT NOT NULL, date TEXT NOT NULL, PRIMARY KEY (board, player_id))",
    "CREATE INDEX IF NOT EXISTS best_rank ON best (board, score DESC, date, player_id)",
    "CREATE TABLE IF NOT EXISTS totals (board TEXT PRIMARY KEY, total BIGINT NOT NULL)",
    // A Fenwick tree of the best scores per board: how many players are above a score is a sum
    // of at most 32 of its rows, however many players there are.
    // Accounts: a player's token is kept only as its SHA-256, so the table gives no one a token.
    "CREATE TABLE IF NOT EXISTS players (player_id TEXT PRIMARY KEY, name TEXT NOT NULL, token_hash TEXT NOT NULL UNIQUE, "
    "date TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS score_tree (board TEXT NOT NULL, node BIGINT NOT NULL, count BIGINT NOT NULL, "
    "PRIMARY KEY (board, node))",
};

inline constexpr const char* kInsertRun =
    "INSERT INTO runs (run_id, player_id, name, board, score, date, replay) VALUES ($1, $2, $3, $4, $5, $6, $7)";
inline constexpr const char* kFindRun =
    "SELECT run_id, player_id, name, board, score, date, replay FROM runs WHERE run_id = $1";
inline constexpr const char* kFindPlay = "SELECT run_id FROM plays WHERE play_key = $1";
inline constexpr const char* kInsertPlay = "INSERT INTO plays (play_key, run_id) VALUES ($1, $2)";
inline constexpr const char* kRunsOfPlayer = "SELECT 1 FROM runs WHERE player_id = $1 LIMIT 1";
inline constexpr const char* kInsertPlayer =
    "INSERT INTO players (player_id, name, token_hash, date) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING";
inline constexpr const char* kPlayerByToken = "SELECT player_id, name, token_hash, date FROM players WHERE token_hash = $1";
inline constexpr const char* kRenamePlayer = "UPDATE players SET name = $2 WHERE player_id = $1";
inline constexpr const char* kRenameBest = "UPDATE best SET name = $2 WHERE player_id = $1";
inline constexpr const char* kBestOf = "SELECT score FROM best WHERE board = $1 AND player_id = $2";
inline constexpr const char* kInsertBest =
    "INSERT INTO best (board, player_id, run_id, name, score, date) VALUES ($1, $2, $3, $4, $5, $6)";
inline constexpr const char* kUpdateBest =
    "UPDATE best SET run_id = $3, name = $4, score = $5, date = $6 WHERE board = $1 AND player_id = $2";
inline constexpr const char* kCountPlayer =
    "INSERT INTO totals (board, total) VALUES ($1, 1) ON CONFLICT (board) DO UPDATE SET total = totals.total + 1";
inline constexpr const char* kTotal = "SELECT total FROM totals WHERE board = $1";
inline constexpr const char* kPage = "SELECT name, score, date, run_id, player_id FROM best WHERE board = $1 "
                                     "ORDER BY score DESC, date, player_id LIMIT $2 OFFSET $3";
inline constexpr const char* kPlayer = "SELECT name, score, date, run_id, player_id FROM best WHERE board = $1 AND player_id = $2";
inline constexpr const char* kTreeAdd = "INSERT INTO score_tree (board, node, count) VALUES ($1, $2, $3) "
                                       "ON CONFLICT (board, node) DO UPDATE SET count = score_tree.count + $3";
// The players at or below a score: the tree's prefix sum over the nodes of TreePrefix (0 pads).
inline constexpr const char* kTreeSum =
    "SELECT COALESCE(SUM(count), 0) FROM score_tree WHERE board = $1 AND node IN ($2, $3, $4, $5, $6, $7, $8, $9, "
    "$10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22, $23, $24, $25, $26, $27, $28, $29, $30, $31, "
    "$32, $33)";
// Then those with the same score before by date and id: one index range.
inline constexpr const char* kTiedBefore = "SELECT COUNT(*) FROM best WHERE board = $1 AND score = $2 AND "
                                           "(date < $3 OR (date = $3 AND player_id < $4))";

// Scores are 0 to 2^31 - 1; node n of the tree counts the scores in (n - lowbit(n), n] shifted by one.
inline constexpr std::int64_t kTreeSize = std::int64_t{1} << 31;

// The nodes a player's score adds to.
inline std::vector<std::int64_t> TreeNodes(std::int64_t score)
{
    std::vector<std::int64_t> nodes;
    for (std::int64_t node = score + 1; node <= kTreeSize; node += node & -node)
        nodes.push_back(node);
    return nodes;
}

// The nodes whose sum counts the scores up to and including `score`, padded with 0.
inline std::array<std::int64_t, 32> TreePrefix(std::int64_t score)
{
    std::array<std::int64_t, 32> nodes{};
    std::size_t used = 0;
    for (std::int64_t node = score + 1; node > 0 && used < nodes.size(); node -= node & -node)
        nodes[used++] = node;
    return nodes;
}
} // namespace Zarnith::Server::RunStorageSql
