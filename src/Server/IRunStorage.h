#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Server/ILevelStorage.h"

namespace Zarnith::Server
{
// A storage engine that cannot do what was asked (unreachable, full, a broken schema).
class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A verified run as the leaderboard keeps it.
struct StoredRun
{
    std::string runId;
    std::string playerId;
    std::string name;
    std::string board;
    std::int64_t score = 0;
    std::string date;
    std::string replay; // the file as it was submitted
};

struct BoardEntry
{
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    std::string date;
    std::string runId;
    std::string playerId;
};

// The runs behind the leaderboards: every verified run with its replay, and per board the best
// run of each player, ranked by score (higher first), then date, then player. Engines must be
// safe to call from several threads; several servers may share one engine's database. The same
// database keeps the shared levels, whose lists read their boards' best scores.
class IRunStorage : public ILevelStorage
{
public:
    virtual ~IRunStorage() = default;

    virtual const char* EngineName() const = 0;
    // Stores the run and answers its player's place on its board afterwards. A run id that is
    // stored already changes nothing.
    virtual BoardEntry Insert(const StoredRun& run) = 0;
    virtual std::optional<StoredRun> FindRun(const std::string& runId) = 0;
    virtual std::vector<BoardEntry> Page(const std::string& board, std::int64_t offset, std::int64_t limit) = 0;
    virtual std::int64_t Total(const std::string& board) = 0;
    virtual std::optional<BoardEntry> PlayerEntry(const std::string& playerId, const std::string& board) = 0;
};
} // namespace Zarnith::Server
