#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "Server/IRunStorage.h"

namespace Zarnith::Server
{
// The engine for more than one machine: PostgreSQL, shared by any number of stateless servers.
// One connection per storage, serialised; a lost connection is opened again on the next call.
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
    struct Session; // the open connection
    template <class Work>
    auto Run(Work&& work);

    std::string m_url;
    std::mutex m_mutex;
    std::unique_ptr<Session> m_session;
};
} // namespace Zarnith::Server
