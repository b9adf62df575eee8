/*
 * Keeps runs, boards, players and shared levels in one SQLite file behind the IRunStorage
 * interface. The public methods take and return plain values, so callers hold no connection or
 * transaction between calls. Two private helpers are handed a connection instead, so that they can
 * join work already begun on it.
 */
#pragma once
#include <filesystem>
#include <mutex>

#include "Server/BoardVersions.h"
#include "Server/ConnectionPool.h"
#include "Server/IRunStorage.h"
#include "Server/SqliteConnection.h"

namespace Zarnith::Server
{
// The embedded engine: one SQLite file in WAL mode. Reads run side by side, each on a connection
// of the pool; writes take turns (SQLite has one writer).
class SqliteRunStorage final : public IRunStorage
{
public:
    // Throws StorageError when the file cannot be opened or given its schema.
    explicit SqliteRunStorage(const std::filesystem::path& file);

    const char* EngineName() const override { return "sqlite"; }
    Insertion Insert(const StoredRun& run) override;
    std::optional<StoredRun> FindRun(const std::string& runId) override;
    // Page and Total are separate calls, so a write may land between them and the total need not
    // fit the page just read.
    std::vector<BoardEntry> Page(const std::string& board, std::int64_t offset, std::int64_t limit) override;
    std::int64_t Total(const std::string& board) override;
    std::optional<BoardEntry> PlayerEntry(const std::string& playerId, const std::string& board) override;
    std::optional<std::string> BoardVersion(const std::string& board) override;
    std::vector<BoardEntry> BoardBest(const std::string& board) override;
    std::vector<BoardTotal> Boards() override;
    std::vector<std::string> PlayerBoards(const std::string& playerId) override;
    bool AddPlayer(const StoredPlayer& player) override;
    std::optional<StoredPlayer> PlayerByToken(const std::string& tokenHash) override;
    void RenamePlayer(const std::string& playerId, const std::string& name) override;

    std::pair<SharedLevel, bool> Publish(const SharedLevel& level) override;
    std::optional<SharedLevel> FindLevel(const std::string& id) override;
    std::vector<SharedLevel> LevelPage(Order order, std::int64_t offset, std::int64_t limit) override;
    std::int64_t LevelTotal() override;
    std::int64_t LevelsOf(const std::string& authorId) override;
    void RemoveLevel(const std::string& id) override;
    void CountPlay(const std::string& id) override;

private:
    void CountScore(SqliteConnection& connection, const std::string& board, std::int64_t score, std::int64_t change);
    // Static, so it reaches neither the pool nor the lock: it works through its caller's
    // connection, where SQLite also shows changes not yet committed.
    static std::optional<BoardEntry> Entry(SqliteConnection& connection, const std::string& playerId, const std::string& board);

    // Orders the threads of this process only; another process with the same file open is held off
    // by SQLite's own file locks.
    std::mutex m_writing;
    ConnectionPool<SqliteConnection> m_connections;
    BoardVersions m_versions;
};
} // namespace Zarnith::Server
