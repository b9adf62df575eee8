/*
 * Keeps runs, boards, players and shared levels in PostgreSQL. The constructor creates the schema;
 * after that each method hands a lambda to Run, which leases a pooled session, opens a transaction
 * on it, commits and turns failures into StorageError. Writes use pqxx::work, so that their
 * statements take effect together, and reads use pqxx::nontransaction. A new best score changes
 * the best row, the score tree and the board's version in one commit, so that they keep agreeing.
 * The statements in kStatements are prepared on each session, while those of the levels are sent
 * as text through exec_params.
 */
#include "Server/PostgresRunStorage.h"

#include <pqxx/pqxx>

#include "Server/LevelStorageSql.h"
#include "Server/RunStorageSql.h"

namespace Zarnith::Server
{
namespace
{
// Enough for the handler threads to read side by side; a few servers stay under PostgreSQL's
// default of 100 connections.
constexpr std::size_t kConnections = 24;

// Every statement by the name it is prepared under on each connection.
constexpr std::pair<const char*, const char*> kStatements[] = {
    {"find_run", RunStorageSql::kFindRun},       {"insert_run", RunStorageSql::kInsertRun},
    {"best_of", RunStorageSql::kBestOf},         {"insert_best", RunStorageSql::kInsertBest},
    {"update_best", RunStorageSql::kUpdateBest}, {"count_player", RunStorageSql::kCountPlayer},
    {"total", RunStorageSql::kTotal},            {"rank", RunStorageSql::kRank},
    {"locate", RunStorageSql::kLocate},          {"page_from", RunStorageSql::kPageFrom},
    {"board_best", RunStorageSql::kBoardBest},   {"tree_change", RunStorageSql::kTreeChange},
    {"boards", RunStorageSql::kBoards},          {"player_boards", RunStorageSql::kPlayerBoards},
    {"find_play", RunStorageSql::kFindPlay},     {"insert_play", RunStorageSql::kInsertPlay},
    {"runs_of_player", RunStorageSql::kRunsOfPlayer}, {"insert_player", RunStorageSql::kInsertPlayer},
    {"player_by_token", RunStorageSql::kPlayerByToken}, {"rename_player", RunStorageSql::kRenamePlayer},
    {"rename_best", RunStorageSql::kRenameBest},
    {"board_version", RunStorageSql::kBoardVersion}, {"new_version", RunStorageSql::kNewVersion},
    {"new_player_versions", RunStorageSql::kNewPlayerVersions},
};

// A row of the level columns as LevelStorageSql::LevelOf reads it.
struct LevelRow
{
    const pqxx::row& row;
    std::string Text(int column) const { return row[column].as<std::string>(); }
    std::int64_t Integer(int column) const { return row[column].as<std::int64_t>(); }
};

// The rank is the caller's to give: Page counts it, EntryOf reads it from the row, and BoardBest
// passes 0, which is no place on the board.
BoardEntry EntryAt(const pqxx::row& row, std::int64_t rank)
{
    return BoardEntry{rank, row[0].as<std::string>(), row[1].as<std::int64_t>(), row[2].as<std::string>(),
                      row[3].as<std::string>(), row[4].as<std::string>()};
}

// The tree counts the player's best as `score` now, and no longer as `previous` (if any).
void CountScore(pqxx::work& work, const std::string& board, std::int64_t score, std::optional<std::int64_t> previous)
{
    // Two array literals filled in step: the change at a position belongs to the node at the same
    // position. If the new score's nodes were 5 and 6 and the previous one's 6 alone, they would
    // read {5,6,6} and {1,1,-1}, so a node on both paths is listed twice. One statement carries
    // them all, which spares a round trip for each node.
    std::string nodes;
    std::string changes;
    const auto add = [&](std::int64_t from, const char* change) {
        for (std::int64_t node : RunStorageSql::TreeNodes(from))
        {
            nodes += (nodes.empty() ? "" : ",") + std::to_string(node);
            changes += std::string(changes.empty() ? "" : ",") + change;
        }
    };
    add(score, "1");
    if (previous)
        add(*previous, "-1");
    work.exec_prepared("tree_change", board, "{" + nodes + "}", "{" + changes + "}");
}

std::optional<BoardEntry> EntryOf(pqxx::transaction_base& work, const std::string& playerId, const std::string& board)
{
    // No row means the player has no best score on this board. The rank is the sixth column, after
    // the five EntryAt reads.
    const pqxx::result rank = work.exec_prepared("rank", board, playerId);
    if (rank.empty())
        return std::nullopt;
    return EntryAt(rank[0], rank[0][5].as<std::int64_t>());
}
} // namespace

struct PostgresRunStorage::Session
{
    explicit Session(const std::string& url) : connection(url)
    {
        // PostgreSQL keeps prepared statements per connection, so each new session prepares the
        // whole list; a name missing from it fails only when exec_prepared asks for it.
        for (const auto& [name, sql] : kStatements)
            connection.prepare(name, sql);
    }
    pqxx::connection connection;
};

// One transaction (reads go without BEGIN and COMMIT: one round trip a statement); a conflict
// with another server's transaction (two first runs of one player at once) is tried again once,
// any other failure becomes a StorageError.
template <class Transaction, class Work>
auto PostgresRunStorage::Run(Work&& work)
{
    // The work may run twice, so it must change nothing outside its transaction that a second run
    // would spoil. A unique violation on attempt 0 leaves its handler and enters the next turn; on
    // attempt 1 it throws.
    for (int attempt = 0;; ++attempt)
    {
        // Declared outside the try so that the handlers can still reach the lease; the
        // transaction, declared inside, is gone and rolled back before they run.
        std::optional<ConnectionPool<Session>::Lease> session;
        try
        {
            session.emplace(m_sessions.Acquire());
            Transaction transaction((*session)->connection);
            auto result = work(transaction);
            // The result is handed out only after the commit has gone through, so a caller is not
            // told of a write that was rolled back.
            transaction.commit();
            return result;
        }
        catch (const pqxx::unique_violation&)
        {
            if (attempt > 0)
                throw StorageError("postgresql: a conflicting write came twice");
        }
        catch (const pqxx::broken_connection& error)
        {
            // A lost connection must not go back to the pool for the next caller. There is no
            // session to discard when Acquire itself threw.
            if (session)
                session->Discard();
            throw StorageError(std::string("postgresql: the connection is lost: ") + error.what());
        }
        catch (const std::exception& error)
        {
            throw StorageError(std::string("postgresql: ") + error.what());
        }
    }
}

PostgresRunStorage::PostgresRunStorage(std::string url)
    : m_url(std::move(url)), m_sessions([this] { return std::make_unique<Session>(m_url); }, kConnections)
{
    // The schema comes before the first session prepares statements on its tables.
    try
    {
        // A plain connection, because a Session would prepare its statements at once. One
        // transaction covers both schemas, so a failure leaves neither half made.
        pqxx::connection connection(m_url);
        pqxx::work work(connection);
        for (const char* statement : RunStorageSql::kSchema)
            work.exec(statement);
        for (const char* statement : LevelStorageSql::kSchema)
            work.exec(statement);
        work.commit();
    }
    catch (const std::exception& error)
    {
        throw StorageError(std::string("postgresql: ") + error.what());
    }
}

PostgresRunStorage::~PostgresRunStorage() = default;

IRunStorage::Insertion PostgresRunStorage::Insert(const StoredRun& run)
{
    using Outcome = Insertion::Outcome;
    // Two servers storing one run id or one play at once: the later INSERT meets the unique key,
    // and Run tries the whole transaction again, which then finds what the other stored.
    return Run<pqxx::work>([this, &run](pqxx::work& work) {
        // Gives nothing when the id is free, OtherRunUnderId when the stored replay (column 6)
        // differs, and AlreadyStored when it is the same, so a run sent again adds no second row.
        // The entry that goes with it is the player's best on the board, which may come from
        // another run.
        const auto storedUnderId = [&]() -> std::optional<Insertion> {
            const pqxx::result found = work.exec_prepared("find_run", run.runId);
            if (found.empty())
                return std::nullopt;
            if (found[0][6].as<std::string>() != run.replay)
                return Insertion{Outcome::OtherRunUnderId, {}};
            return Insertion{Outcome::AlreadyStored, EntryOf(work, run.playerId, run.board).value_or(BoardEntry{})};
        };
        if (const std::optional<Insertion> stored = storedUnderId())
            return *stored;
        // Each statement sees what was committed when it began: the play may be this very run,
        // stored by a twin request since the look-up above.
        if (!work.exec_prepared("find_play", run.playKey).empty())
            return storedUnderId().value_or(Insertion{Outcome::PlayStoredElsewhere, {}});
        work.exec_prepared("insert_run", run.runId, run.playerId, run.name, run.board, run.score, run.date, run.replay);
        work.exec_prepared("insert_play", run.playKey, run.runId);
        const pqxx::result best = work.exec_prepared("best_of", run.board, run.playerId);
        if (best.empty())
        {
            // A first score on this board: the player is counted once, and the tree gains a score
            // with none to take away.
            work.exec_prepared("insert_best", run.board, run.playerId, run.runId, run.name, run.score, run.date);
            work.exec_prepared("count_player", run.board);
            CountScore(work, run.board, run.score, std::nullopt);
            work.exec_prepared("new_version", run.board, m_versions.Next());
        }
        else if (const auto previous = best[0][0].as<std::int64_t>(); run.score > previous)
        {
            // Only a strictly higher score gets here, so a tie keeps the earlier run. With a best
            // of 900, another 900 changes nothing on the board, while a 950 replaces it, adds 1 on
            // the nodes of 950 and takes 1 from those of 900. The player was counted before and is
            // not counted again.
            work.exec_prepared("update_best", run.board, run.playerId, run.runId, run.name, run.score, run.date);
            CountScore(work, run.board, run.score, previous);
            // A run that is no improvement skips this, so answers cached under the board's present
            // version stay usable.
            work.exec_prepared("new_version", run.board, m_versions.Next());
        }
        // Read inside the transaction, so it includes the writes above; after a lower score it
        // shows the older, better run.
        return Insertion{Outcome::Stored, EntryOf(work, run.playerId, run.board).value_or(BoardEntry{})};
    });
}

std::optional<StoredRun> PostgresRunStorage::FindRun(const std::string& runId)
{
    return Run<pqxx::nontransaction>([&runId](pqxx::transaction_base& work) -> std::optional<StoredRun> {
        const pqxx::result found = work.exec_prepared("find_run", runId);
        if (found.empty())
            return std::nullopt;
        const pqxx::row row = found[0];
        // The last field is left empty, as the seven columns read here do not fill it.
        return StoredRun{row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::string>(),
                         row[3].as<std::string>(), row[4].as<std::int64_t>(), row[5].as<std::string>(),
                         row[6].as<std::string>(), {}};
    });
}

std::vector<BoardEntry> PostgresRunStorage::Page(const std::string& board, std::int64_t offset, std::int64_t limit)
{
    return Run<pqxx::nontransaction>([&](pqxx::transaction_base& work) {
        std::vector<BoardEntry> entries;
        // This turns the offset into the two numbers page_from starts from; without a row the page
        // is empty.
        const pqxx::result located = work.exec_prepared("locate", board, offset);
        if (located.empty())
            return entries;
        // Ranks are counted, not read: with offset 50 the first entry finds the list empty and
        // gets 51, the next 52. That relies on page_from answering in the order of the board.
        for (const pqxx::row& row : work.exec_prepared("page_from", board, located[0][0].as<std::int64_t>(), limit,
                                                       located[0][1].as<std::int64_t>()))
            entries.push_back(EntryAt(row, offset + static_cast<std::int64_t>(entries.size()) + 1));
        return entries;
    });
}

std::optional<std::string> PostgresRunStorage::BoardVersion(const std::string& board)
{
    return Run<pqxx::nontransaction>([&board](pqxx::transaction_base& work) {
        const pqxx::result version = work.exec_prepared("board_version", board);
        // A board without a version row gets an empty string, not an empty optional, so callers
        // still have a version to compare.
        return version.empty() ? std::optional<std::string>(std::string()) : version[0][0].as<std::string>();
    });
}

std::int64_t PostgresRunStorage::Total(const std::string& board)
{
    return Run<pqxx::nontransaction>([&board](pqxx::transaction_base& work) {
        const pqxx::result total = work.exec_prepared("total", board);
        return total.empty() ? std::int64_t{0} : total[0][0].as<std::int64_t>();
    });
}

std::optional<BoardEntry> PostgresRunStorage::PlayerEntry(const std::string& playerId, const std::string& board)
{
    return Run<pqxx::nontransaction>([&](pqxx::transaction_base& work) { return EntryOf(work, playerId, board); });
}

std::vector<BoardEntry> PostgresRunStorage::BoardBest(const std::string& board)
{
    return Run<pqxx::nontransaction>([&board](pqxx::transaction_base& work) {
        std::vector<BoardEntry> entries;
        for (const pqxx::row& row : work.exec_prepared("board_best", board))
            entries.push_back(EntryAt(row, 0));
        return entries;
    });
}

std::vector<BoardTotal> PostgresRunStorage::Boards()
{
    return Run<pqxx::nontransaction>([](pqxx::transaction_base& work) {
        std::vector<BoardTotal> boards;
        for (const pqxx::row& row : work.exec_prepared("boards"))
            boards.push_back(BoardTotal{row[0].as<std::string>(), row[1].as<std::int64_t>()});
        return boards;
    });
}

std::vector<std::string> PostgresRunStorage::PlayerBoards(const std::string& playerId)
{
    return Run<pqxx::nontransaction>([&playerId](pqxx::transaction_base& work) {
        std::vector<std::string> boards;
        for (const pqxx::row& row : work.exec_prepared("player_boards", playerId))
            boards.push_back(row[0].as<std::string>());
        return boards;
    });
}

bool PostgresRunStorage::AddPlayer(const StoredPlayer& player)
{
    return Run<pqxx::work>([&player](pqxx::work& work) {
        // An id that already has runs cannot be claimed by a new account.
        if (!work.exec_prepared("runs_of_player", player.id).empty())
            return false;
        return work.exec_prepared("insert_player", player.id, player.name, player.tokenHash, player.date).affected_rows() == 1;
    });
}

// Expects the token's hash, as AddPlayer stored it; the token itself would find nothing.
std::optional<StoredPlayer> PostgresRunStorage::PlayerByToken(const std::string& tokenHash)
{
    return Run<pqxx::nontransaction>([&tokenHash](pqxx::transaction_base& work) -> std::optional<StoredPlayer> {
        const pqxx::result found = work.exec_prepared("player_by_token", tokenHash);
        if (found.empty())
            return std::nullopt;
        const pqxx::row row = found[0];
        return StoredPlayer{row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::string>(),
                            row[3].as<std::string>()};
    });
}

void PostgresRunStorage::RenamePlayer(const std::string& playerId, const std::string& name)
{
    Run<pqxx::work>([&](pqxx::work& work) {
        // The best rows carry a copy of the name, so both places change together, and the player's
        // boards get a new version to retire cached answers with the old name. The 0 is returned
        // because Run keeps the work's result in a variable, which cannot be void.
        work.exec_prepared("rename_player", playerId, name);
        work.exec_prepared("rename_best", playerId, name);
        work.exec_prepared("new_player_versions", playerId, m_versions.Next());
        return 0;
    });
}

std::pair<SharedLevel, bool> PostgresRunStorage::Publish(const SharedLevel& level)
{
    return Run<pqxx::work>([&level](pqxx::work& work) {
        const pqxx::result inserted = work.exec_params(LevelStorageSql::kPublish, level.id, level.name, level.authorId,
                                                       level.authorName, level.file, level.date);
        // Read back whether or not the insert wrote: for an id already there this answers the
        // earlier row, and affected_rows is 0, so the flag is false. The insert waits for a
        // concurrent one of the same id, and this later statement sees what that one committed.
        const pqxx::result found = work.exec_params(LevelStorageSql::kFind, level.id);
        if (found.empty())
            throw StorageError("postgresql: a level just stored cannot be read");
        return std::pair{LevelStorageSql::LevelOf(LevelRow{found[0]}), inserted.affected_rows() > 0};
    });
}

std::optional<SharedLevel> PostgresRunStorage::FindLevel(const std::string& id)
{
    return Run<pqxx::nontransaction>([&id](pqxx::transaction_base& work) -> std::optional<SharedLevel> {
        const pqxx::result found = work.exec_params(LevelStorageSql::kFind, id);
        if (found.empty())
            return std::nullopt;
        return LevelStorageSql::LevelOf(LevelRow{found[0]});
    });
}

std::vector<SharedLevel> PostgresRunStorage::LevelPage(Order order, std::int64_t offset, std::int64_t limit)
{
    return Run<pqxx::nontransaction>([&](pqxx::transaction_base& work) {
        std::vector<SharedLevel> levels;
        const char* sql = order == Order::Newest ? LevelStorageSql::kNewest : LevelStorageSql::kMostPlayed;
        // The limit goes first, as $1, the reverse of this method's parameters.
        for (const pqxx::row& row : work.exec_params(sql, limit, offset))
            levels.push_back(LevelStorageSql::LevelOf(LevelRow{row}));
        return levels;
    });
}

std::int64_t PostgresRunStorage::LevelTotal()
{
    // exec_params1 demands exactly one row, which COUNT gives even for an empty table.
    return Run<pqxx::nontransaction>(
        [](pqxx::transaction_base& work) { return work.exec_params1(LevelStorageSql::kTotal)[0].as<std::int64_t>(); });
}

std::int64_t PostgresRunStorage::LevelsOf(const std::string& authorId)
{
    return Run<pqxx::nontransaction>([&authorId](pqxx::transaction_base& work) {
        return work.exec_params1(LevelStorageSql::kOfAuthor, authorId)[0].as<std::int64_t>();
    });
}

void PostgresRunStorage::RemoveLevel(const std::string& id)
{
    // An unknown id changes no row and raises nothing; the count is returned only to give Run a
    // result.
    Run<pqxx::work>([&id](pqxx::work& work) { return work.exec_params(LevelStorageSql::kRemove, id).affected_rows(); });
}

void PostgresRunStorage::CountPlay(const std::string& id)
{
    // This is a transaction of its own, apart from the one in Insert that stores a run.
    Run<pqxx::work>([&id](pqxx::work& work) { return work.exec_params(LevelStorageSql::kCountPlay, id).affected_rows(); });
}
} // namespace Zarnith::Server
