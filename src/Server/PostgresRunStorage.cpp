#include "Server/PostgresRunStorage.h"

#include <pqxx/pqxx>

#include "Server/LevelStorageSql.h"
#include "Server/RunStorageSql.h"

namespace Zarnith::Server
{
struct PostgresRunStorage::Session
{
    explicit Session(const std::string& url) : connection(url) {}
    pqxx::connection connection;
};

namespace
{
// A row of the level columns as LevelStorageSql::LevelOf reads it.
struct LevelRow
{
    const pqxx::row& row;
    std::string Text(int column) const { return row[column].as<std::string>(); }
    std::int64_t Integer(int column) const { return row[column].as<std::int64_t>(); }
};

void CountScore(pqxx::work& work, const std::string& board, std::int64_t score, std::int64_t change)
{
    for (std::int64_t node : RunStorageSql::TreeNodes(score))
        work.exec_params(RunStorageSql::kTreeAdd, board, node, change);
}

std::optional<BoardEntry> EntryOf(pqxx::work& work, const std::string& playerId, const std::string& board)
{
    const pqxx::result player = work.exec_params(RunStorageSql::kPlayer, board, playerId);
    if (player.empty())
        return std::nullopt;
    const pqxx::row row = player[0];
    BoardEntry entry{0, row[0].as<std::string>(), row[1].as<std::int64_t>(), row[2].as<std::string>(),
                     row[3].as<std::string>(), row[4].as<std::string>()};
    const std::array<std::int64_t, 32> prefix = RunStorageSql::TreePrefix(entry.score);
    const auto atOrBelow =
        work.exec_params1(RunStorageSql::kTreeSum, board, pqxx::prepare::make_dynamic_params(prefix))[0].as<std::int64_t>();
    const auto total = work.exec_params1(RunStorageSql::kTotal, board)[0].as<std::int64_t>();
    const auto tied =
        work.exec_params1(RunStorageSql::kTiedBefore, board, entry.score, entry.date, entry.playerId)[0].as<std::int64_t>();
    entry.rank = total - atOrBelow + tied + 1;
    return entry;
}
} // namespace

// One transaction; a conflict with another server's transaction (two first runs of one player at
// once) is tried again once, any other failure becomes a StorageError.
template <class Work>
auto PostgresRunStorage::Run(Work&& work)
{
    std::lock_guard lock(m_mutex);
    for (int attempt = 0;; ++attempt)
    {
        try
        {
            if (!m_session || !m_session->connection.is_open())
                m_session = std::make_unique<Session>(m_url);
            pqxx::work transaction(m_session->connection);
            auto result = work(transaction);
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
            m_session.reset();
            throw StorageError(std::string("postgresql: the connection is lost: ") + error.what());
        }
        catch (const std::exception& error)
        {
            throw StorageError(std::string("postgresql: ") + error.what());
        }
    }
}

PostgresRunStorage::PostgresRunStorage(std::string url) : m_url(std::move(url))
{
    Run([](pqxx::work& work) {
        for (const char* statement : RunStorageSql::kSchema)
            work.exec(statement);
        for (const char* statement : LevelStorageSql::kSchema)
            work.exec(statement);
        return 0;
    });
}

PostgresRunStorage::~PostgresRunStorage() = default;

IRunStorage::Insertion PostgresRunStorage::Insert(const StoredRun& run)
{
    using Outcome = Insertion::Outcome;
    // Two servers storing one run id or one play at once: the later INSERT meets the unique key,
    // and Run tries the whole transaction again, which then finds what the other stored.
    return Run([&run](pqxx::work& work) {
        if (const pqxx::result found = work.exec_params(RunStorageSql::kFindRun, run.runId); !found.empty())
        {
            if (found[0][6].as<std::string>() != run.replay)
                return Insertion{Outcome::OtherRunUnderId, {}};
            return Insertion{Outcome::AlreadyStored, EntryOf(work, run.playerId, run.board).value_or(BoardEntry{})};
        }
        if (!work.exec_params(RunStorageSql::kFindPlay, run.playKey).empty())
            return Insertion{Outcome::PlayStoredElsewhere, {}};
        work.exec_params(RunStorageSql::kInsertRun, run.runId, run.playerId, run.name, run.board, run.score, run.date, run.replay);
        work.exec_params(RunStorageSql::kInsertPlay, run.playKey, run.runId);
        const pqxx::result best = work.exec_params(RunStorageSql::kBestOf, run.board, run.playerId);
        if (best.empty())
        {
            work.exec_params(RunStorageSql::kInsertBest, run.board, run.playerId, run.runId, run.name, run.score, run.date);
            work.exec_params(RunStorageSql::kCountPlayer, run.board);
            CountScore(work, run.board, run.score, 1);
        }
        else if (const auto previous = best[0][0].as<std::int64_t>(); run.score > previous)
        {
            work.exec_params(RunStorageSql::kUpdateBest, run.board, run.playerId, run.runId, run.name, run.score, run.date);
            CountScore(work, run.board, previous, -1);
            CountScore(work, run.board, run.score, 1);
        }
        return Insertion{Outcome::Stored, EntryOf(work, run.playerId, run.board).value_or(BoardEntry{})};
    });
}

std::optional<StoredRun> PostgresRunStorage::FindRun(const std::string& runId)
{
    return Run([&runId](pqxx::work& work) -> std::optional<StoredRun> {
        const pqxx::result found = work.exec_params(RunStorageSql::kFindRun, runId);
        if (found.empty())
            return std::nullopt;
        const pqxx::row row = found[0];
        return StoredRun{row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::string>(),
                         row[3].as<std::string>(), row[4].as<std::int64_t>(), row[5].as<std::string>(),
                         row[6].as<std::string>()};
    });
}

std::vector<BoardEntry> PostgresRunStorage::Page(const std::string& board, std::int64_t offset, std::int64_t limit)
{
    return Run([&](pqxx::work& work) {
        std::vector<BoardEntry> entries;
        for (const pqxx::row& row : work.exec_params(RunStorageSql::kPage, board, limit, offset))
            entries.push_back(BoardEntry{offset + static_cast<std::int64_t>(entries.size()) + 1, row[0].as<std::string>(),
                                         row[1].as<std::int64_t>(), row[2].as<std::string>(), row[3].as<std::string>(),
                                         row[4].as<std::string>()});
        return entries;
    });
}

std::int64_t PostgresRunStorage::Total(const std::string& board)
{
    return Run([&board](pqxx::work& work) {
        const pqxx::result total = work.exec_params(RunStorageSql::kTotal, board);
        return total.empty() ? std::int64_t{0} : total[0][0].as<std::int64_t>();
    });
}

std::optional<BoardEntry> PostgresRunStorage::PlayerEntry(const std::string& playerId, const std::string& board)
{
    return Run([&](pqxx::work& work) { return EntryOf(work, playerId, board); });
}

bool PostgresRunStorage::AddPlayer(const StoredPlayer& player)
{
    return Run([&player](pqxx::work& work) {
        if (!work.exec_params(RunStorageSql::kRunsOfPlayer, player.id).empty())
            return false;
        return work.exec_params(RunStorageSql::kInsertPlayer, player.id, player.name, player.tokenHash, player.date)
                   .affected_rows() == 1;
    });
}

std::optional<StoredPlayer> PostgresRunStorage::PlayerByToken(const std::string& tokenHash)
{
    return Run([&tokenHash](pqxx::work& work) -> std::optional<StoredPlayer> {
        const pqxx::result found = work.exec_params(RunStorageSql::kPlayerByToken, tokenHash);
        if (found.empty())
            return std::nullopt;
        const pqxx::row row = found[0];
        return StoredPlayer{row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::string>(),
                            row[3].as<std::string>()};
    });
}

void PostgresRunStorage::RenamePlayer(const std::string& playerId, const std::string& name)
{
    Run([&](pqxx::work& work) {
        work.exec_params(RunStorageSql::kRenamePlayer, playerId, name);
        work.exec_params(RunStorageSql::kRenameBest, playerId, name);
        return 0;
    });
}

std::pair<SharedLevel, bool> PostgresRunStorage::Publish(const SharedLevel& level)
{
    return Run([&level](pqxx::work& work) {
        const pqxx::result inserted = work.exec_params(LevelStorageSql::kPublish, level.id, level.name, level.authorId,
                                                       level.authorName, level.file, level.date);
        const pqxx::result found = work.exec_params(LevelStorageSql::kFind, level.id);
        if (found.empty())
            throw StorageError("postgresql: a level just stored cannot be read");
        return std::pair{LevelStorageSql::LevelOf(LevelRow{found[0]}), inserted.affected_rows() > 0};
    });
}

std::optional<SharedLevel> PostgresRunStorage::FindLevel(const std::string& id)
{
    return Run([&id](pqxx::work& work) -> std::optional<SharedLevel> {
        const pqxx::result found = work.exec_params(LevelStorageSql::kFind, id);
        if (found.empty())
            return std::nullopt;
        return LevelStorageSql::LevelOf(LevelRow{found[0]});
    });
}

std::vector<SharedLevel> PostgresRunStorage::LevelPage(Order order, std::int64_t offset, std::int64_t limit)
{
    return Run([&](pqxx::work& work) {
        std::vector<SharedLevel> levels;
        const char* sql = order == Order::Newest ? LevelStorageSql::kNewest : LevelStorageSql::kMostPlayed;
        for (const pqxx::row& row : work.exec_params(sql, limit, offset))
            levels.push_back(LevelStorageSql::LevelOf(LevelRow{row}));
        return levels;
    });
}

std::int64_t PostgresRunStorage::LevelTotal()
{
    return Run([](pqxx::work& work) { return work.exec_params1(LevelStorageSql::kTotal)[0].as<std::int64_t>(); });
}

std::int64_t PostgresRunStorage::LevelsOf(const std::string& authorId)
{
    return Run([&authorId](pqxx::work& work) {
        return work.exec_params1(LevelStorageSql::kOfAuthor, authorId)[0].as<std::int64_t>();
    });
}

void PostgresRunStorage::RemoveLevel(const std::string& id)
{
    Run([&id](pqxx::work& work) { return work.exec_params(LevelStorageSql::kRemove, id).affected_rows(); });
}

void PostgresRunStorage::CountPlay(const std::string& id)
{
    Run([&id](pqxx::work& work) { return work.exec_params(LevelStorageSql::kCountPlay, id).affected_rows(); });
}
} // namespace Zarnith::Server
