#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Server/IRunStorage.h"
#include "Server/RedisRankIndex.h"

namespace Zarnith::Server
{
// A database with a Redis rank index in front of its reads: ranks, pages and totals come from the
// index, runs and replays from the database, which stays the source of truth. A board the index
// does not hold complete is built from the database by the first read that finds it so (the
// reads meanwhile go to the database); while Redis cannot be reached, everything goes to the
// database and the boards written meanwhile are built again once it is back.
class IndexedRunStorage final : public IRunStorage
{
public:
    IndexedRunStorage(std::unique_ptr<IRunStorage> database, std::unique_ptr<RedisRankIndex> index);

    const char* EngineName() const override { return m_database->EngineName(); }
    Insertion Insert(const StoredRun& run) override;
    std::optional<StoredRun> FindRun(const std::string& runId) override { return m_database->FindRun(runId); }
    std::vector<BoardEntry> Page(const std::string& board, std::int64_t offset, std::int64_t limit) override;
    std::int64_t Total(const std::string& board) override;
    std::optional<BoardEntry> PlayerEntry(const std::string& playerId, const std::string& board) override;
    // The index's version of the board; none while its reads go to the database.
    std::optional<std::string> BoardVersion(const std::string& board) override;
    std::vector<BoardEntry> BoardBest(const std::string& board) override { return m_database->BoardBest(board); }
    std::vector<BoardTotal> Boards() override { return m_database->Boards(); }
    std::vector<std::string> PlayerBoards(const std::string& playerId) override { return m_database->PlayerBoards(playerId); }
    bool AddPlayer(const StoredPlayer& player) override { return m_database->AddPlayer(player); }
    std::optional<StoredPlayer> PlayerByToken(const std::string& tokenHash) override { return m_database->PlayerByToken(tokenHash); }
    void RenamePlayer(const std::string& playerId, const std::string& name) override;
    // The shared levels are the database's alone.
    std::pair<SharedLevel, bool> Publish(const SharedLevel& level) override { return m_database->Publish(level); }
    std::optional<SharedLevel> FindLevel(const std::string& id) override { return m_database->FindLevel(id); }
    std::vector<SharedLevel> LevelPage(Order order, std::int64_t offset, std::int64_t limit) override
    {
        return m_database->LevelPage(order, offset, limit);
    }
    std::int64_t LevelTotal() override { return m_database->LevelTotal(); }
    std::int64_t LevelsOf(const std::string& authorId) override { return m_database->LevelsOf(authorId); }
    void RemoveLevel(const std::string& id) override { m_database->RemoveLevel(id); }
    void CountPlay(const std::string& id) override { m_database->CountPlay(id); }

private:
    // The index's answer, after building the board if it must; the database's when the index
    // cannot answer.
    template <class FromIndex, class FromDatabase>
    auto Read(const std::string& board, FromIndex&& fromIndex, FromDatabase&& fromDatabase);
    // False when another thread builds the board or the build failed.
    bool Build(const std::string& board);
    // Said once each time the index stops answering, not on every request.
    void Warn(const std::string& board, const std::exception& error);
    void MarkStale(const std::string& board, const std::exception& error);

    std::unique_ptr<IRunStorage> m_database;
    std::unique_ptr<RedisRankIndex> m_index;
    std::mutex m_mutex;
    std::set<std::string> m_building;
    std::set<std::string> m_stale; // a write to the index failed since it was last built
    std::atomic<bool> m_failing{false};
};
} // namespace Zarnith::Server
