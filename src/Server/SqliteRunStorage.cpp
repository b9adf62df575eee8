/*
 * Keeps runs, leaderboards, players and shared levels in one SQLite file. Each public call borrows
 * a connection from a pool; calls that write first take m_writing, so writers of this object queue
 * up before they hold a connection. Changes that touch several tables run in one transaction,
 * which keeps a board's best rows, player count, score tree and version in step. Leaving a
 * transaction's work by return commits, even when the answer is a refusal; an exception rolls
 * back.
 */
#include "Server/SqliteRunStorage.h"

#include "Server/LevelStorageSql.h"
#include "Server/RunStorageSql.h"

namespace Zarnith::Server
{
namespace
{
// More than the server's handler and verification threads together, so none waits for another.
constexpr std::size_t kConnections = 64;

// Expects a row whose columns 0 to 4 are in the order of BoardEntry's fields after the rank. The
// rank comes from the caller, as the queries differ in whether they supply one.
BoardEntry EntryAt(const SqliteConnection::Query& row, std::int64_t rank)
{
    return BoardEntry{rank, row.Text(0), row.Integer(1), row.Text(2), row.Text(3), row.Text(4)};
}
} // namespace

SqliteRunStorage::SqliteRunStorage(const std::filesystem::path& file)
    : m_connections(
          [file] {
              // The path is captured by copy, so the factory does not depend on the constructor's
              // argument staying alive.
              auto connection = std::make_unique<SqliteConnection>(file);
              connection->Execute("PRAGMA synchronous = NORMAL"); // a setting of each connection, unlike WAL
              return connection;
          },
          kConnections)
{
    const auto connection = m_connections.Acquire();
    // WAL mode is recorded in the file, so setting it through one connection is enough for all. It
    // lets readers go on while a writer works.
    connection->Execute("PRAGMA journal_mode = WAL");
    // The schema runs at each start, so its statements must also succeed on a file that already
    // has the tables.
    for (const char* statement : RunStorageSql::kSchema)
        connection->Execute(statement);
    for (const char* statement : LevelStorageSql::kSchema)
        connection->Execute(statement);
}

IRunStorage::Insertion SqliteRunStorage::Insert(const StoredRun& run)
{
    using Outcome = Insertion::Outcome;
    // Taken before the connection, so that a waiting writer does not occupy one of the pool's. It
    // is held until the entry is read at the end, so no other write of this object comes between
    // the commit and that read.
    std::lock_guard lock(m_writing);
    const auto connection = m_connections.Acquire();
    SqliteConnection& db = *connection;
    // IMMEDIATE: the checks and the writes are one step for every connection to the file.
    const Outcome outcome = db.Transaction([&] {
        {
            // Sending the same run again is harmless: an id already stored with the same replay
            // gives AlreadyStored, and with a different replay OtherRunUnderId. Only the replay is
            // compared, not the name or date.
            SqliteConnection::Query find(db, RunStorageSql::kFindRun, {run.runId});
            if (find.Step())
                return find.Text(6) == run.replay ? Outcome::AlreadyStored : Outcome::OtherRunUnderId;
        }
        // The run id is new here, so a play key that is already known means the same play was
        // stored under another id.
        if (SqliteConnection::Query(db, RunStorageSql::kFindPlay, {run.playKey}).Step())
            return Outcome::PlayStoredElsewhere;
        SqliteConnection::Query(db, RunStorageSql::kInsertRun, {run.runId, run.playerId, run.name, run.board, run.score, run.date, run.replay})
            .Step();
        // The play key is written in the transaction of its run, so that neither can be stored
        // without the other.
        SqliteConnection::Query(db, RunStorageSql::kInsertPlay, {run.playKey, run.runId}).Step();
        // Empty means the player has no best on this board yet, which a score of 0 could not
        // express. The block around the query resets its statement before the board is written.
        std::optional<std::int64_t> previous;
        {
            SqliteConnection::Query best(db, RunStorageSql::kBestOf, {run.board, run.playerId});
            if (best.Step())
                previous = best.Integer(0);
        }
        if (!previous)
        {
            SqliteConnection::Query(db, RunStorageSql::kInsertBest, {run.board, run.playerId, run.runId, run.name, run.score, run.date})
                .Step();
            // The player count grows only on a player's first run on the board; a later best
            // replaces a row and leaves the count alone.
            SqliteConnection::Query(db, RunStorageSql::kCountPlayer, {run.board}).Step();
            CountScore(db, run.board, run.score, 1);
            SqliteConnection::Query(db, RunStorageSql::kNewVersion, {run.board, m_versions.Next()}).Step();
        }
        else if (run.score > *previous)
        {
            // Only a strictly higher score gets here. With a best of 500, a run of 500 or 400 is
            // stored, but the best row, the tree and the board's version stay as they are, so a
            // tie keeps the earlier run.
            SqliteConnection::Query(db, RunStorageSql::kUpdateBest, {run.board, run.playerId, run.runId, run.name, run.score, run.date})
                .Step();
            // The old score leaves the tree before the new one enters: going from 500 to 700 adds
            // -1 to the nodes of 500 and +1 to those of 700, so the player is still counted once.
            CountScore(db, run.board, *previous, -1);
            CountScore(db, run.board, run.score, 1);
            SqliteConnection::Query(db, RunStorageSql::kNewVersion, {run.board, m_versions.Next()}).Step();
        }
        return Outcome::Stored;
    });
    if (outcome == Outcome::OtherRunUnderId || outcome == Outcome::PlayStoredElsewhere)
        return Insertion{outcome, {}};
    // The entry is the player's standing on the board, not necessarily this run: after storing 400
    // under a best of 500 it shows 500. AlreadyStored gets it too, so a repeated submission is
    // answered with the current rank.
    return Insertion{outcome, Entry(db, run.playerId, run.board).value_or(BoardEntry{})};
}

// Adds the change to each tree node that the score belongs to. The nodes depend on the score
// alone, so a later -1 for the same score undoes an earlier +1 exactly. Call it inside the
// transaction that changes the best row, or the tree and the rows can drift apart.
void SqliteRunStorage::CountScore(SqliteConnection& connection, const std::string& board, std::int64_t score, std::int64_t change)
{
    for (std::int64_t node : RunStorageSql::TreeNodes(score))
        SqliteConnection::Query(connection, RunStorageSql::kTreeAdd, {board, node, change}).Step();
}

std::optional<StoredRun> SqliteRunStorage::FindRun(const std::string& runId)
{
    const auto connection = m_connections.Acquire();
    // Declared after the connection and so destroyed before it: the statement is reset while this
    // call still holds the connection. The other reads keep the same order.
    SqliteConnection::Query find(*connection, RunStorageSql::kFindRun, {runId});
    if (!find.Step())
        return std::nullopt;
    // The play key stays in the plays table: no reader of a run needs it.
    return StoredRun{find.Text(0), find.Text(1), find.Text(2), find.Text(3), find.Integer(4), find.Text(5), find.Text(6), {}};
}

std::vector<BoardEntry> SqliteRunStorage::Page(const std::string& board, std::int64_t offset, std::int64_t limit)
{
    const auto connection = m_connections.Acquire();
    std::int64_t score = 0;
    std::int64_t tiedBefore = 0;
    {
        // The first query turns the offset into a score and a position among its ties; the second
        // starts from those two values. No row here means the board has no such position, and the
        // page is empty.
        SqliteConnection::Query locate(*connection, RunStorageSql::kLocate, {board, offset});
        if (!locate.Step())
            return {};
        score = locate.Integer(0);
        tiedBefore = locate.Integer(1);
    }
    std::vector<BoardEntry> entries;
    SqliteConnection::Query page(*connection, RunStorageSql::kPageFrom, {board, score, limit, tiedBefore});
    // The rank is the position on the board: with offset 20 the first row gets 20 + 0 + 1 = 21 and
    // the next 22. Players with equal scores therefore get different ranks.
    while (page.Step())
        entries.push_back(EntryAt(page, offset + static_cast<std::int64_t>(entries.size()) + 1));
    return entries;
}

std::optional<std::string> SqliteRunStorage::BoardVersion(const std::string& board)
{
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query version(*connection, RunStorageSql::kBoardVersion, {board});
    // A board without a version gives an empty string, not nullopt.
    return version.Step() ? version.Text(0) : std::string();
}

std::int64_t SqliteRunStorage::Total(const std::string& board)
{
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query total(*connection, RunStorageSql::kTotal, {board});
    return total.Step() ? total.Integer(0) : 0;
}

std::optional<BoardEntry> SqliteRunStorage::PlayerEntry(const std::string& playerId, const std::string& board)
{
    const auto connection = m_connections.Acquire();
    // The lookup is shared with Insert, which passes the connection it already holds instead of
    // taking a second one.
    return Entry(*connection, playerId, board);
}

std::vector<BoardEntry> SqliteRunStorage::BoardBest(const std::string& board)
{
    const auto connection = m_connections.Acquire();
    std::vector<BoardEntry> entries;
    SqliteConnection::Query best(*connection, RunStorageSql::kBoardBest, {board});
    // Rank 0 marks entries whose rank was not worked out; these rows come without one.
    while (best.Step())
        entries.push_back(EntryAt(best, 0));
    return entries;
}

std::vector<BoardTotal> SqliteRunStorage::Boards()
{
    const auto connection = m_connections.Acquire();
    std::vector<BoardTotal> boards;
    SqliteConnection::Query query(*connection, RunStorageSql::kBoards, {});
    while (query.Step())
        boards.push_back(BoardTotal{query.Text(0), query.Integer(1)});
    return boards;
}

std::vector<std::string> SqliteRunStorage::PlayerBoards(const std::string& playerId)
{
    const auto connection = m_connections.Acquire();
    std::vector<std::string> boards;
    SqliteConnection::Query query(*connection, RunStorageSql::kPlayerBoards, {playerId});
    while (query.Step())
        boards.push_back(query.Text(0));
    return boards;
}

// Returns nullopt when the player has no row on the board. The rank is column 5, right after the
// five that EntryAt reads.
std::optional<BoardEntry> SqliteRunStorage::Entry(SqliteConnection& connection, const std::string& playerId, const std::string& board)
{
    SqliteConnection::Query rank(connection, RunStorageSql::kRank, {board, playerId});
    if (!rank.Step())
        return std::nullopt;
    return EntryAt(rank, rank.Integer(5));
}

bool SqliteRunStorage::AddPlayer(const StoredPlayer& player)
{
    std::lock_guard lock(m_writing);
    const auto connection = m_connections.Acquire();
    SqliteConnection& db = *connection;
    return db.Transaction([&] {
        // An id that already has runs is refused, so a new player cannot take over runs stored
        // under it.
        if (SqliteConnection::Query(db, RunStorageSql::kRunsOfPlayer, {player.id}).Step())
            return false;
        SqliteConnection::Query(db, RunStorageSql::kInsertPlayer, {player.id, player.name, player.tokenHash, player.date}).Step();
        // True only if the insert added the row. It must directly follow the insert, because
        // Changes reports on the connection's latest write.
        return db.Changes() == 1;
    });
}

std::optional<StoredPlayer> SqliteRunStorage::PlayerByToken(const std::string& tokenHash)
{
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query find(*connection, RunStorageSql::kPlayerByToken, {tokenHash});
    if (!find.Step())
        return std::nullopt;
    return StoredPlayer{find.Text(0), find.Text(1), find.Text(2), find.Text(3)};
}

void SqliteRunStorage::RenamePlayer(const std::string& playerId, const std::string& name)
{
    std::lock_guard lock(m_writing);
    const auto connection = m_connections.Acquire();
    SqliteConnection& db = *connection;
    db.Transaction([&] {
        SqliteConnection::Query(db, RunStorageSql::kRenamePlayer, {playerId, name}).Step();
        // The best rows hold their own copy of the name, so they are changed along with the
        // player, in one transaction.
        SqliteConnection::Query(db, RunStorageSql::kRenameBest, {playerId, name}).Step();
        // What the boards show has changed although no score has, so they need a new version. One
        // value is drawn and passed for all of the player's boards.
        SqliteConnection::Query(db, RunStorageSql::kNewPlayerVersions, {playerId, m_versions.Next()}).Step();
        // Transaction keeps the result of its work in a variable, so the work must return
        // something; the 0 is not used.
        return 0;
    });
}

std::pair<SharedLevel, bool> SqliteRunStorage::Publish(const SharedLevel& level)
{
    std::lock_guard lock(m_writing);
    const auto connection = m_connections.Acquire();
    SqliteConnection& db = *connection;
    return db.Transaction([&] {
        // The level is read back after the insert, so the caller gets what is stored under the id,
        // which may differ from what was passed in. The bool tells whether the insert changed a
        // row.
        SqliteConnection::Query(db, LevelStorageSql::kPublish,
                                {level.id, level.name, level.authorId, level.authorName, level.file, level.date})
            .Step();
        const bool created = db.Changes() > 0;
        SqliteConnection::Query find(db, LevelStorageSql::kFind, {level.id});
        // Throwing here rolls the insert back.
        if (!find.Step())
            throw StorageError("sqlite: a level just stored cannot be read");
        return std::pair{LevelStorageSql::LevelOf(find), created};
    });
}

std::optional<SharedLevel> SqliteRunStorage::FindLevel(const std::string& id)
{
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query find(*connection, LevelStorageSql::kFind, {id});
    if (!find.Step())
        return std::nullopt;
    return LevelStorageSql::LevelOf(find);
}

std::vector<SharedLevel> SqliteRunStorage::LevelPage(Order order, std::int64_t offset, std::int64_t limit)
{
    const auto connection = m_connections.Acquire();
    std::vector<SharedLevel> levels;
    // The limit is bound as $1 and the offset as $2, the reverse of this method's parameters. Both
    // are integers, so the compiler would not notice a swap.
    SqliteConnection::Query page(*connection, order == Order::Newest ? LevelStorageSql::kNewest : LevelStorageSql::kMostPlayed,
                                 {limit, offset});
    while (page.Step())
        levels.push_back(LevelStorageSql::LevelOf(page));
    return levels;
}

std::int64_t SqliteRunStorage::LevelTotal()
{
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query total(*connection, LevelStorageSql::kTotal, {});
    // The result of Step is not tested: the query is relied on to give one row, even with no
    // levels. LevelsOf does the same for one author.
    total.Step();
    return total.Integer(0);
}

std::int64_t SqliteRunStorage::LevelsOf(const std::string& authorId)
{
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query count(*connection, LevelStorageSql::kOfAuthor, {authorId});
    count.Step();
    return count.Integer(0);
}

void SqliteRunStorage::RemoveLevel(const std::string& id)
{
    std::lock_guard lock(m_writing);
    const auto connection = m_connections.Acquire();
    // A single statement is a transaction of its own in SQLite, so none is opened here. The caller
    // is not told whether the id matched a level.
    SqliteConnection::Query(*connection, LevelStorageSql::kRemove, {id}).Step();
}

void SqliteRunStorage::CountPlay(const std::string& id)
{
    // Counting a play is a write like the others and waits its turn in the same queue, even though
    // it is one short statement.
    std::lock_guard lock(m_writing);
    const auto connection = m_connections.Acquire();
    SqliteConnection::Query(*connection, LevelStorageSql::kCountPlay, {id}).Step();
}
} // namespace Zarnith::Server
