#pragma once

// The statements both storage engines run, with $N parameters (which SQLite reads too), so the
// two engines keep one schema and one ranking.
namespace Zarnith::Server::RunStorageSql
{
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS runs (run_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL, "
    "board TEXT NOT NULL, score BIGINT NOT NULL, date TEXT NOT NULL, replay TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS best (board TEXT NOT NULL, player_id TEXT NOT NULL, run_id TEXT NOT NULL, "
    "name TEXT NOT NULL, score BIGINT NOT NULL, date TEXT NOT NULL, PRIMARY KEY (board, player_id))",
    "CREATE INDEX IF NOT EXISTS best_rank ON best (board, score DESC, date, player_id)",
    "CREATE TABLE IF NOT EXISTS totals (board TEXT PRIMARY KEY, total BIGINT NOT NULL)",
};

inline constexpr const char* kInsertRun =
    "INSERT INTO runs (run_id, player_id, name, board, score, date, replay) VALUES ($1, $2, $3, $4, $5, $6, $7)";
inline constexpr const char* kFindRun =
    "SELECT run_id, player_id, name, board, score, date, replay FROM runs WHERE run_id = $1";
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
// Two index ranges: the players above by score, then those with the same score before by date and id.
inline constexpr const char* kAbove = "SELECT COUNT(*) FROM best WHERE board = $1 AND score > $2";
inline constexpr const char* kTiedBefore = "SELECT COUNT(*) FROM best WHERE board = $1 AND score = $2 AND "
                                           "(date < $3 OR (date = $3 AND player_id < $4))";
} // namespace Zarnith::Server::RunStorageSql
