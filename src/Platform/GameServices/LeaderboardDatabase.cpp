/*
 * Keeps players and their best scores in two SQLite tables and ranks them on request. The
 * constructor opens the file and creates the schema; if either step fails, m_db stays null and
 * m_openError keeps the reason, which later calls answer with. Report goes through Rename first,
 * since a score row refers to a player row. Statement folds prepare and bind failures into one
 * flag, so callers test the result of Step and then ask LastError for the text.
 */
#include "Platform/GameServices/LeaderboardDatabase.h"

#include <sqlite3.h>

#include "Platform/Engine/Debug.h"

namespace Zarnith
{
namespace
{
// IF NOT EXISTS lets this run at each opening and leave existing rows alone. The primary key of
// best_scores is the conflict target that the upsert in Report depends on, so the two must change
// together.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY NOT NULL,
    name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS best_scores (
    leaderboard TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players(id),
    score INTEGER NOT NULL,
    achieved_at INTEGER NOT NULL,
    mode TEXT NOT NULL,
    PRIMARY KEY (leaderboard, player_id)
);
CREATE INDEX IF NOT EXISTS best_scores_by_rank ON best_scores (leaderboard, score DESC, achieved_at);
)sql";

// A prepared statement, finalised in every case.
class Statement
{
public:
    // After a failed prepare the statement stays null; finalising null does nothing, so the
    // destructor needs no check.
    Statement(sqlite3* db, const char* sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_ok; }
    Statement& Bind(int index, const std::string& text)
    {
        // After one failure the rest of the chain is skipped and Step answers SQLITE_ERROR.
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive this call.
        m_ok = m_ok && sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                                         SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement& Bind(int index, std::int64_t value)
    {
        m_ok = m_ok && sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK;
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return m_ok ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    std::string Text(int column) const
    {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change the count. A NULL column becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : std::string();
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = false;
};
} // namespace

LeaderboardDatabase::LeaderboardDatabase(const std::filesystem::path& file)
{
    if (sqlite3_open_v2(file.string().c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed; a null one means that SQLite could not allocate it.
        m_openError = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    else
    {
        // Waits up to 1000 ms for a lock held by another connection instead of failing at once.
        sqlite3_busy_timeout(m_db, 1000);
        // SQLite sets foreign key enforcement per connection, so it is asked for at each opening.
        if (!Execute("PRAGMA foreign_keys = ON;") || !Execute(kSchema))
        {
            // The message belongs to the handle, so it is copied before the close.
            m_openError = LastError();
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    if (!m_db)
        Engine::Debug::LogError("The leaderboards {0} cannot be opened: {1}", file.string(), m_openError);
}

LeaderboardDatabase::~LeaderboardDatabase() { sqlite3_close(m_db); }

std::string LeaderboardDatabase::LastError() const { return m_db ? sqlite3_errmsg(m_db) : m_openError; }

bool LeaderboardDatabase::Execute(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Engine::Maybe<bool> LeaderboardDatabase::Rename(const PlayerProfile& player)
{
    if (!m_db)
        return Engine::Maybe<bool>::FromError("The leaderboards are not available: {0}", m_openError);
    Statement upsert(m_db, "INSERT INTO players (id, name) VALUES (?1, ?2) "
                           "ON CONFLICT (id) DO UPDATE SET name = excluded.name;");
    if (upsert.Bind(1, player.id).Bind(2, player.name).Step() != SQLITE_DONE)
        return Engine::Maybe<bool>::FromError("The player could not be recorded: {0}", LastError());
    return true;
}

Engine::Maybe<bool> LeaderboardDatabase::Report(const std::string& leaderboardId, const PlayerProfile& player,
                                                  std::int64_t score, std::int64_t achievedAt, const std::string& mode)
{
    // The player row must exist before the score that references it. This also answers for a
    // database that is not open, so m_db is not null below.
    if (const Engine::Maybe<bool> recorded = Rename(player); recorded.HasError())
        return recorded;
    // The comparison is strict: with a best of 500, a report of 400 or another 500 changes
    // nothing, so the earlier date and mode stay; 600 replaces all three.
    Statement upsert(m_db, "INSERT INTO best_scores (leaderboard, player_id, score, achieved_at, mode) "
                           "VALUES (?1, ?2, ?3, ?4, ?5) "
                           "ON CONFLICT (leaderboard, player_id) DO UPDATE SET score = excluded.score, "
                           "achieved_at = excluded.achieved_at, mode = excluded.mode "
                           "WHERE excluded.score > best_scores.score;");
    upsert.Bind(1, leaderboardId).Bind(2, player.id).Bind(3, score).Bind(4, achievedAt).Bind(5, mode);
    if (upsert.Step() != SQLITE_DONE)
        return Engine::Maybe<bool>::FromError("The score could not be recorded: {0}", LastError());
    // When the WHERE clause turns the update down, no row changes and the answer is the value
    // false, not an error.
    return sqlite3_changes(m_db) > 0;
}

Engine::Maybe<std::vector<LeaderboardEntry>> LeaderboardDatabase::Top(const std::string& leaderboardId, int limit,
                                                                        const std::string& localPlayerId) const
{
    using Rows = Engine::Maybe<std::vector<LeaderboardEntry>>;
    if (!m_db)
        return Rows::FromError("The leaderboards are not available: {0}", m_openError);
    // RANK repeats on ties and then skips: 900, 700, 700, 500 rank 1, 2, 2, 4. The date and then
    // the player id order tied rows, so LIMIT cuts them the same way each time.
    Statement query(m_db, "SELECT RANK() OVER (ORDER BY s.score DESC), s.player_id, p.name, s.score, s.achieved_at, s.mode "
                          "FROM best_scores s JOIN players p ON p.id = s.player_id WHERE s.leaderboard = ?1 "
                          "ORDER BY s.score DESC, s.achieved_at, s.player_id LIMIT ?2;");
    query.Bind(1, leaderboardId).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<LeaderboardEntry> rows;
    int step = SQLITE_ERROR;
    while ((step = query.Step()) == SQLITE_ROW)
    {
        LeaderboardEntry& row = rows.emplace_back();
        row.rank = static_cast<int>(query.Integer(0));
        row.playerId = query.Text(1);
        row.playerName = query.Text(2);
        row.score = query.Integer(3);
        row.achievedAt = query.Integer(4);
        row.mode = query.Text(5);
        row.isLocalPlayer = row.playerId == localPlayerId;
    }
    // The loop also ends on an error; the rows read until then are dropped rather than passed off
    // as the full list.
    if (step != SQLITE_DONE)
        return Rows::FromError("The leaderboard could not be read: {0}", LastError());
    return rows;
}
} // namespace Zarnith
