/*
 * Keeps a rank index in step with the database. Writes go to the database first and then to the
 * index, while reads of ranks, pages and totals try the index, build the board there if it has no
 * answer, and fall back to the database. The mutex guards the set of stale boards that links the
 * two: a failed index write puts a board in, and a build takes it out.
 */
#include "Server/IndexedRunStorage.h"

#include <cstdio>

namespace Zarnith::Server
{
IndexedRunStorage::IndexedRunStorage(std::unique_ptr<IRunStorage> database, std::unique_ptr<RedisRankIndex> index)
    : m_database(std::move(database)), m_index(std::move(index))
{
}

IRunStorage::Insertion IndexedRunStorage::Insert(const StoredRun& run)
{
    const Insertion insertion = m_database->Insert(run);
    // A run sent again is put again too, so an index that missed the entry, say because the server
    // stopped between the two writes, gets it then.
    if (insertion.outcome == Insertion::Outcome::Stored || insertion.outcome == Insertion::Outcome::AlreadyStored)
        try
        {
            m_index->Put(run.board, insertion.entry);
        }
        catch (const RedisError& error)
        {
            MarkStale(run.board, error);
        }
    return insertion;
}

void IndexedRunStorage::RenamePlayer(const std::string& playerId, const std::string& name)
{
    m_database->RenamePlayer(playerId, name);
    // Each board has its own try, so a failure on one marks that board and the rest are still
    // renamed.
    for (const std::string& board : m_database->PlayerBoards(playerId))
        try
        {
            m_index->Rename(board, playerId, name);
        }
        catch (const RedisError& error)
        {
            MarkStale(board, error);
        }
}

void IndexedRunStorage::MarkStale(const std::string& board, const std::exception& error)
{
    Warn(board, error);
    std::lock_guard lock(m_mutex);
    m_stale.insert(board);
}

// Both callables must yield one type, which fromIndex wraps once more. For PlayerEntry an empty
// outer optional means the index has no answer, an empty inner one that the player has no run.
template <class FromIndex, class FromDatabase>
auto IndexedRunStorage::Read(const std::string& board, FromIndex&& fromIndex, FromDatabase&& fromDatabase)
{
    bool stale = false;
    {
        std::lock_guard lock(m_mutex);
        stale = m_stale.count(board) > 0;
    }
    try
    {
        if (!stale)
            if (auto answer = fromIndex())
            {
                m_failing = false;
                return *answer;
            }
        if (Build(board))
            if (auto answer = fromIndex())
                return *answer;
    }
    catch (const RedisError& error)
    {
        Warn(board, error);
    }
    return fromDatabase();
}

bool IndexedRunStorage::Build(const std::string& board)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_building.insert(board).second)
            return false;
        // Unmarked before the database is read: an index write that fails during the build marks
        // the board again, and erasing the mark afterwards would lose that.
        m_stale.erase(board);
    }
    bool built = false;
    try
    {
        m_index->Build(board, m_database->BoardBest(board));
        built = true;
    }
    catch (const RedisError& error)
    {
        Warn(board, error);
    }
    std::lock_guard lock(m_mutex);
    m_building.erase(board);
    if (!built)
        m_stale.insert(board);
    return built;
}

void IndexedRunStorage::Warn(const std::string& board, const std::exception& error)
{
    // exchange gives the old value, so of several threads failing at once just one prints.
    if (m_failing.exchange(true))
        return;
    std::fprintf(stderr, "zarnith-server: the rank index failed on board %s, reading the database: %s\n", board.c_str(),
                 error.what());
}

std::optional<std::string> IndexedRunStorage::BoardVersion(const std::string& board)
{
    {
        std::lock_guard lock(m_mutex);
        // The index missed a write here, so its version did not move with the database and must
        // not vouch for an answer.
        if (m_stale.count(board) > 0)
            return std::nullopt;
    }
    try
    {
        return m_index->Version(board);
    }
    catch (const RedisError& error)
    {
        Warn(board, error);
        return std::nullopt;
    }
}

std::vector<BoardEntry> IndexedRunStorage::Page(const std::string& board, std::int64_t offset, std::int64_t limit)
{
    return Read(
        board, [&] { return m_index->Page(board, offset, limit); }, [&] { return m_database->Page(board, offset, limit); });
}

std::int64_t IndexedRunStorage::Total(const std::string& board)
{
    return Read(board, [&] { return m_index->Total(board); }, [&] { return m_database->Total(board); });
}

std::optional<BoardEntry> IndexedRunStorage::PlayerEntry(const std::string& playerId, const std::string& board)
{
    return Read(
        board, [&] { return m_index->PlayerEntry(board, playerId); }, [&] { return m_database->PlayerEntry(playerId, board); });
}
} // namespace Zarnith::Server
