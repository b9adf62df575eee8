#pragma once
#include <string>

#include "Server/BoardVersions.h"
#include "Server/ConnectionPool.h"
#include "Server/IRunStorage.h"

namespace Zarnith::Server
{
// The engine for more than one machine: PostgreSQL, shared by any number of stateless servers.
// A pool of connections, each with the statements prepared once; a lost connection is dropped
// and a new one opened on the next call.
class PostgresRunStorage final : public IRunStorage
{
public:
    // `url` as libpq reads it ("postgresql://user@host:port/db"). Throws StorageError.
    explicit PostgresRunStorage(std::string url);
    ~PostgresRunStorage() override;

    const char* EngineName() const override { return "postgresql"; }
    Insertion Insert(const StoredRun& run) override;
    std::optional<StoredRun> FindRun(const std::string& runId) override;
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
    struct Session; // an open connection with its prepared statements
    template <class Transaction, class Work>
    auto Run(Work&& work);

    std::string m_url;
    ConnectionPool<Session> m_sessions;
    BoardVersions m_versions;
};
} // namespace Zarnith::Server
