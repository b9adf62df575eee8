#include "Server/SqliteRunStorage.h"

#include <sqlite3.h>

#include <variant>

#include "Server/LevelStorageSql.h"
#include "Server/RunStorageSql.h"

namespace Zarnith::Server
{
// A prepared statement with its parameters bound in order, finalised when it goes.
class SqliteRunStorage::Statement
{
public:
    using Value = std::variant<std::int64_t, std::string>;

    Statement(sqlite3* db, const char* sql, const std::vector<Value>& values) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
        int number = 1;
        for (const Value& value : values)
        {
            // SQLite numbers named parameters by first appearance: "$3" may come first.
            const int index = sqlite3_bind_parameter_index(m_statement, ("$" + std::to_string(number++)).c_str());
            if (index == 0)
                throw StorageError(std::string("sqlite: a parameter is missing from ") + sql);
            const int bound = std::holds_alternative<std::int64_t>(value)
                                  ? sqlite3_bind_int64(m_statement, index, std::get<std::int64_t>(value))
                                  : sqlite3_bind_text(m_statement, index, std::get<std::string>(value).data(),
                                                      static_cast<int>(std::get<std::string>(value).size()), SQLITE_TRANSIENT);
            if (bound != SQLITE_OK)
                throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row to read.
    bool Step()
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(m_db));
        return false;
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

SqliteRunStorage::SqliteRunStorage(const std::filesystem::path& file)
{
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK)
    {
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw StorageError("cannot open the SQLite file " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(m_db, 5000);
    try
    {
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        for (const char* statement : RunStorageSql::kSchema)
            Execute(statement);
        for (const char* statement : LevelStorageSql::kSchema)
            Execute(statement);
    }
    catch (...)
    {
        sqlite3_close(m_db);
        throw;
    }
}

SqliteRunStorage::~SqliteRunStorage() { sqlite3_close(m_db); }

void SqliteRunStorage::Execute(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK)
    {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw StorageError("sqlite: " + message);
    }
}

IRunStorage::Insertion SqliteRunStorage::Insert(const StoredRun& run)
{
    using Outcome = Insertion::Outcome;
    std::lock_guard lock(m_mutex);
    // IMMEDIATE: the checks and the writes are one step for every connection to the file.
    Execute("BEGIN IMMEDIATE");
    try
    {
        std::optional<Outcome> refused;
        {
            Statement find(m_db, RunStorageSql::kFindRun, {run.runId});
            Statement play(m_db, RunStorageSql::kFindPlay, {run.playKey});
            if (find.Step())
                refused = find.Text(6) == run.replay ? Outcome::AlreadyStored : Outcome::OtherRunUnderId;
            else if (play.Step())
                refused = Outcome::PlayStoredElsewhere;
        }
        if (!refused)
        {
            Statement(m_db, RunStorageSql::kInsertRun, {run.runId, run.playerId, run.name, run.board, run.score, run.date, run.replay})
                .Step();
            Statement(m_db, RunStorageSql::kInsertPlay, {run.playKey, run.runId}).Step();
            Statement best(m_db, RunStorageSql::kBestOf, {run.board, run.playerId});
            if (!best.Step())
            {
                Statement(m_db, RunStorageSql::kInsertBest, {run.board, run.playerId, run.runId, run.name, run.score, run.date}).Step();
                Statement(m_db, RunStorageSql::kCountPlayer, {run.board}).Step();
                CountScore(run.board, run.score, 1);
            }
            else if (const std::int64_t previous = best.Integer(0); run.score > previous)
            {
                Statement(m_db, RunStorageSql::kUpdateBest, {run.board, run.playerId, run.runId, run.name, run.score, run.date}).Step();
                CountScore(run.board, previous, -1);
                CountScore(run.board, run.score, 1);
            }
        }
        Execute("COMMIT");
        const Outcome outcome = refused.value_or(Outcome::Stored);
        if (outcome == Outcome::OtherRunUnderId || outcome == Outcome::PlayStoredElsewhere)
            return Insertion{outcome, {}};
        return Insertion{outcome, Entry(run.playerId, run.board).value_or(BoardEntry{})};
    }
    catch (...)
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteRunStorage::CountScore(const std::string& board, std::int64_t score, std::int64_t change)
{
    for (std::int64_t node : RunStorageSql::TreeNodes(score))
        Statement(m_db, RunStorageSql::kTreeAdd, {board, node, change}).Step();
}

std::optional<StoredRun> SqliteRunStorage::FindRun(const std::string& runId)
{
    std::lock_guard lock(m_mutex);
    Statement find(m_db, RunStorageSql::kFindRun, {runId});
    if (!find.Step())
        return std::nullopt;
    return StoredRun{find.Text(0), find.Text(1), find.Text(2), find.Text(3), find.Integer(4), find.Text(5), find.Text(6)};
}

std::vector<BoardEntry> SqliteRunStorage::Page(const std::string& board, std::int64_t offset, std::int64_t limit)
{
    std::lock_guard lock(m_mutex);
    std::vector<BoardEntry> entries;
    Statement page(m_db, RunStorageSql::kPage, {board, limit, offset});
    while (page.Step())
        entries.push_back(BoardEntry{offset + static_cast<std::int64_t>(entries.size()) + 1, page.Text(0), page.Integer(1),
                                     page.Text(2), page.Text(3), page.Text(4)});
    return entries;
}

std::int64_t SqliteRunStorage::Total(const std::string& board)
{
    std::lock_guard lock(m_mutex);
    Statement total(m_db, RunStorageSql::kTotal, {board});
    return total.Step() ? total.Integer(0) : 0;
}

std::optional<BoardEntry> SqliteRunStorage::PlayerEntry(const std::string& playerId, const std::string& board)
{
    std::lock_guard lock(m_mutex);
    return Entry(playerId, board);
}

std::optional<BoardEntry> SqliteRunStorage::Entry(const std::string& playerId, const std::string& board)
{
    Statement player(m_db, RunStorageSql::kPlayer, {board, playerId});
    if (!player.Step())
        return std::nullopt;
    BoardEntry entry{0, player.Text(0), player.Integer(1), player.Text(2), player.Text(3), player.Text(4)};
    std::vector<Statement::Value> prefix{board};
    for (std::int64_t node : RunStorageSql::TreePrefix(entry.score))
        prefix.emplace_back(node);
    Statement atOrBelow(m_db, RunStorageSql::kTreeSum, prefix);
    atOrBelow.Step();
    Statement total(m_db, RunStorageSql::kTotal, {board});
    total.Step();
    Statement tied(m_db, RunStorageSql::kTiedBefore, {board, entry.score, entry.date, entry.playerId});
    tied.Step();
    entry.rank = total.Integer(0) - atOrBelow.Integer(0) + tied.Integer(0) + 1;
    return entry;
}

bool SqliteRunStorage::AddPlayer(const StoredPlayer& player)
{
    std::lock_guard lock(m_mutex);
    Execute("BEGIN IMMEDIATE");
    try
    {
        bool added = false;
        if (!Statement(m_db, RunStorageSql::kRunsOfPlayer, {player.id}).Step())
        {
            Statement(m_db, RunStorageSql::kInsertPlayer, {player.id, player.name, player.tokenHash, player.date}).Step();
            added = sqlite3_changes(m_db) == 1;
        }
        Execute("COMMIT");
        return added;
    }
    catch (...)
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<StoredPlayer> SqliteRunStorage::PlayerByToken(const std::string& tokenHash)
{
    std::lock_guard lock(m_mutex);
    Statement find(m_db, RunStorageSql::kPlayerByToken, {tokenHash});
    if (!find.Step())
        return std::nullopt;
    return StoredPlayer{find.Text(0), find.Text(1), find.Text(2), find.Text(3)};
}

void SqliteRunStorage::RenamePlayer(const std::string& playerId, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    Execute("BEGIN IMMEDIATE");
    try
    {
        Statement(m_db, RunStorageSql::kRenamePlayer, {playerId, name}).Step();
        Statement(m_db, RunStorageSql::kRenameBest, {playerId, name}).Step();
        Execute("COMMIT");
    }
    catch (...)
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::pair<SharedLevel, bool> SqliteRunStorage::Publish(const SharedLevel& level)
{
    std::lock_guard lock(m_mutex);
    Statement(m_db, LevelStorageSql::kPublish, {level.id, level.name, level.authorId, level.authorName, level.file, level.date})
        .Step();
    const bool created = sqlite3_changes(m_db) > 0;
    Statement find(m_db, LevelStorageSql::kFind, {level.id});
    if (!find.Step())
        throw StorageError("sqlite: a level just stored cannot be read");
    return {LevelStorageSql::LevelOf(find), created};
}

std::optional<SharedLevel> SqliteRunStorage::FindLevel(const std::string& id)
{
    std::lock_guard lock(m_mutex);
    Statement find(m_db, LevelStorageSql::kFind, {id});
    if (!find.Step())
        return std::nullopt;
    return LevelStorageSql::LevelOf(find);
}

std::vector<SharedLevel> SqliteRunStorage::LevelPage(Order order, std::int64_t offset, std::int64_t limit)
{
    std::lock_guard lock(m_mutex);
    std::vector<SharedLevel> levels;
    Statement page(m_db, order == Order::Newest ? LevelStorageSql::kNewest : LevelStorageSql::kMostPlayed, {limit, offset});
    while (page.Step())
        levels.push_back(LevelStorageSql::LevelOf(page));
    return levels;
}

std::int64_t SqliteRunStorage::LevelTotal()
{
    std::lock_guard lock(m_mutex);
    Statement total(m_db, LevelStorageSql::kTotal, {});
    total.Step();
    return total.Integer(0);
}

std::int64_t SqliteRunStorage::LevelsOf(const std::string& authorId)
{
    std::lock_guard lock(m_mutex);
    Statement count(m_db, LevelStorageSql::kOfAuthor, {authorId});
    count.Step();
    return count.Integer(0);
}

void SqliteRunStorage::RemoveLevel(const std::string& id)
{
    std::lock_guard lock(m_mutex);
    Statement(m_db, LevelStorageSql::kRemove, {id}).Step();
}

void SqliteRunStorage::CountPlay(const std::string& id)
{
    std::lock_guard lock(m_mutex);
    Statement(m_db, LevelStorageSql::kCountPlay, {id}).Step();
}
} // namespace Zarnith::Server
