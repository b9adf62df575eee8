#pragma once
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
    "CREATE INDEX IF NOT EXISTS best_player ON best (player_id)",
    "CREATE TABLE IF NOT EXISTS totals (board TEXT PRIMARY KEY, total BIGINT NOT NULL)",
    // Accounts: a player's token is kept only as its SHA-256, so the table gives no one a token.
    "CREATE TABLE IF NOT EXISTS players (player_id TEXT PRIMARY KEY, name TEXT NOT NULL, token_hash TEXT NOT NULL UNIQUE, "
    "date TEXT NOT NULL)",
    // A Fenwick tree of the best scores per board: how many players are above a score is a sum
    // of at most 32 of its rows, however many players there are.
    "CREATE TABLE IF NOT EXISTS score_tree (board TEXT NOT NULL, node BIGINT NOT NULL, count BIGINT NOT NULL, "
    "PRIMARY KEY (board, node))",
    // Each board's version (see IRunStorage::BoardVersion), new with every change to its entries;
    // a board without a row has not changed since this table came.
    "CREATE TABLE IF NOT EXISTS board_versions (board TEXT PRIMARY KEY, version TEXT NOT NULL)",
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
inline constexpr const char* kBoardVersion = "SELECT version FROM board_versions WHERE board = $1";
inline constexpr const char* kNewVersion = "INSERT INTO board_versions (board, version) VALUES ($1, $2) "
                                           "ON CONFLICT (board) DO UPDATE SET version = excluded.version";
// Every board the player $1 is on gets the version $2.
inline constexpr const char* kNewPlayerVersions = "INSERT INTO board_versions (board, version) SELECT board, CAST($2 AS TEXT) "
                                                  "FROM best WHERE player_id = $1 "
                                                  "ON CONFLICT (board) DO UPDATE SET version = excluded.version";
// A player's entry and rank in one statement: the players above their score are the total less
// the tree's prefix sum up to it (at most 31 nodes, walked down by lowest bit), then those tied
// before them by date and id, one index range.
inline constexpr const char* kRank =
    "WITH RECURSIVE me AS (SELECT name, score, date, run_id, player_id FROM best WHERE board = $1 AND player_id = $2), "
    "prefix(node) AS (SELECT score + 1 FROM me UNION ALL SELECT node - (node & -node) FROM prefix "
    "WHERE node - (node & -node) > 0) "
    "SELECT name, score, date, run_id, player_id, (SELECT total FROM totals WHERE board = $1) "
    "- (SELECT COALESCE(SUM(count), 0) FROM score_tree WHERE board = $1 AND node IN (SELECT node FROM prefix)) "
    "+ (SELECT COUNT(*) FROM best WHERE board = $1 AND score = me.score "
    "AND (date < me.date OR (date = me.date AND player_id < me.player_id))) + 1 FROM me";
// Where a page that starts at offset $2 begins: the score at that rank, found by walking down the
// tree (31 lookups), and how many players with that score come before it. No row past the end.
inline constexpr const char* kLocate =
    "WITH RECURSIVE wanted(remaining) AS (SELECT total - $2 FROM totals WHERE board = $1 AND total > $2), "
    "descent(pos, step, remaining) AS (SELECT CAST(0 AS BIGINT), CAST(2147483648 AS BIGINT), CAST(remaining AS BIGINT) "
    "FROM wanted UNION ALL SELECT CASE WHEN COALESCE(t.count, 0) < d.remaining THEN d.pos + d.step ELSE d.pos END, "
    "d.step / 2, CASE WHEN COALESCE(t.count, 0) < d.remaining THEN d.remaining - COALESCE(t.count, 0) "
    "ELSE d.remaining END FROM descent d LEFT JOIN score_tree t ON t.board = $1 AND t.node = d.pos + d.step "
    "WHERE d.step > 0), "
    "found(score) AS (SELECT pos FROM descent WHERE step = 0), "
    "prefix(node) AS (SELECT score + 1 FROM found UNION ALL SELECT node - (node & -node) FROM prefix "
    "WHERE node - (node & -node) > 0) "
    "SELECT score, (SELECT COALESCE(SUM(count), 0) FROM score_tree WHERE board = $1 AND node IN (SELECT node FROM prefix)) "
    "- (SELECT remaining FROM wanted) AS skip FROM found";
// The page itself: from the located score down, skipping only its ties before the offset.
inline constexpr const char* kPageFrom = "SELECT name, score, date, run_id, player_id FROM best WHERE board = $1 "
                                         "AND score <= $2 ORDER BY score DESC, date, player_id LIMIT $3 OFFSET $4";
// Every best run of a board, for the rank index to be built from.
inline constexpr const char* kBoardBest = "SELECT name, score, date, run_id, player_id FROM best WHERE board = $1";
inline constexpr const char* kBoards = "SELECT board, total FROM totals ORDER BY board";
inline constexpr const char* kPlayerBoards = "SELECT board FROM best WHERE player_id = $1 ORDER BY board";
inline constexpr const char* kTreeAdd = "INSERT INTO score_tree (board, node, count) VALUES ($1, $2, $3) "
                                       "ON CONFLICT (board, node) DO UPDATE SET count = score_tree.count + $3";
// PostgreSQL's form of many kTreeAdd at once ($2 the nodes, $3 their changes, as arrays): one round
// trip, the rows locked in one order (so two servers' writes never wait for each other in a
// circle), and none that would change by nothing.
inline constexpr const char* kTreeChange =
    "INSERT INTO score_tree (board, node, count) SELECT $1, node, SUM(change) FROM unnest($2::bigint[], $3::bigint[]) "
    "AS t(node, change) GROUP BY node HAVING SUM(change) <> 0 ORDER BY node "
    "ON CONFLICT (board, node) DO UPDATE SET count = score_tree.count + EXCLUDED.count";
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
} // namespace Zarnith::Server::RunStorageSql
