#pragma once
#include <filesystem>
#include <mutex>

#include "Server/IRunStorage.h"

struct sqlite3;

namespace Zarnith::Server
{
// The embedded engine: one SQLite file, written in WAL mode; calls are serialised on one connection.
class SqliteRunStorage final : public IRunStorage
{
public:
    // Throws StorageError when the file cannot be opened or given its schema.
    explicit SqliteRunStorage(const std::filesystem::path& file);
    ~SqliteRunStorage() override;
    SqliteRunStorage(const SqliteRunStorage&) = delete;
    SqliteRunStorage& operator=(const SqliteRunStorage&) = delete;

    const char* EngineName() const override { return "sqlite"; }
    Insertion Insert(const StoredRun& run) override;
    std::optional<StoredRun> FindRun(const std::string& runId) override;
    std::vector<BoardEntry> Page(const std::string& board, std::int64_t offset, std::int64_t limit) override;
    std::int64_t Total(const std::string& board) override;
    std::optional<BoardEntry> PlayerEntry(const std::string& playerId, const std::string& board) override;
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
    class Statement;
    void Execute(const char* sql);
    void CountScore(const std::string& board, std::int64_t score, std::int64_t change);
    std::optional<BoardEntry> Entry(const std::string& playerId, const std::string& board);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};
} // namespace Zarnith::Server
