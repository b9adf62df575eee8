/*
 * Holds the SQL for shared levels and turns a result row into a SharedLevel. The reads of whole
 * levels share one column list, and LevelOf takes those columns by position, so the list and
 * LevelOf must change together. The best score is read from the best table, which is not created
 * here, and from the "-normal" board alone.
 */
#pragma once
#include <cstdint>

#include "Server/ILevelStorage.h"

// The statements of the shared levels, the same for both storage engines ($N parameters).
namespace Zarnith::Server::LevelStorageSql
{
// IF NOT EXISTS lets these run on a database that already has them. The first two indexes follow
// the WHERE and ORDER BY of kNewest and kMostPlayed.
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS levels (level_id TEXT PRIMARY KEY, name TEXT NOT NULL, author_id TEXT NOT NULL, "
    "author_name TEXT NOT NULL, file TEXT NOT NULL, date TEXT NOT NULL, plays BIGINT NOT NULL DEFAULT 0, "
    "removed BIGINT NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS levels_newest ON levels (removed, date DESC, level_id)",
    "CREATE INDEX IF NOT EXISTS levels_most_played ON levels (removed, plays DESC, date, level_id)",
    "CREATE INDEX IF NOT EXISTS levels_author ON levels (author_id, removed)",
};

// The columns every read answers, in SharedLevel's order; the best score is -1 without a run.
#define ZARNITH_LEVEL_COLUMNS                                                                                           \
    "level_id, name, author_id, author_name, file, date, plays, removed, "                                             \
    "COALESCE((SELECT MAX(score) FROM best WHERE board = 'custom-' || levels.level_id || '-normal'), -1)"

// For an id already stored nothing is written, even when that level was removed; the count of
// affected rows tells the two cases apart.
inline constexpr const char* kPublish =
    "INSERT INTO levels (level_id, name, author_id, author_name, file, date) VALUES ($1, $2, $3, $4, $5, $6) "
    "ON CONFLICT (level_id) DO NOTHING";
inline constexpr const char* kFind = "SELECT " ZARNITH_LEVEL_COLUMNS " FROM levels WHERE level_id = $1";
// The level_id settles equal dates, so that such rows do not change places between pages.
inline constexpr const char* kNewest = "SELECT " ZARNITH_LEVEL_COLUMNS
                                       " FROM levels WHERE removed = 0 ORDER BY date DESC, level_id LIMIT $1 OFFSET $2";
inline constexpr const char* kMostPlayed = "SELECT " ZARNITH_LEVEL_COLUMNS " FROM levels WHERE removed = 0 "
                                           "ORDER BY plays DESC, date, level_id LIMIT $1 OFFSET $2";
inline constexpr const char* kTotal = "SELECT COUNT(*) FROM levels WHERE removed = 0";
inline constexpr const char* kOfAuthor = "SELECT COUNT(*) FROM levels WHERE author_id = $1 AND removed = 0";
// The row stays, so kFind still answers it and its id remains taken for kPublish.
inline constexpr const char* kRemove = "UPDATE levels SET removed = 1 WHERE level_id = $1";
inline constexpr const char* kCountPlay = "UPDATE levels SET plays = plays + 1 WHERE level_id = $1";

#undef ZARNITH_LEVEL_COLUMNS

// A level from a row of those columns; Row reads a column as Text(i) or Integer(i).
template <class Row>
SharedLevel LevelOf(const Row& row)
{
    SharedLevel level{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5), row.Integer(6),
                      row.Integer(7) != 0, std::nullopt};
    // The columns say -1 for no run, so a best score of 0 is kept as a score.
    if (const std::int64_t best = row.Integer(8); best >= 0)
        level.best = best;
    return level;
}
} // namespace Zarnith::Server::LevelStorageSql
