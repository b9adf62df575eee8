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
    std::string playKey; // what was played (see PlayKey), unique among the stored runs
};

// An account: who may submit runs under a player id.
struct StoredPlayer
{
    std::string id;
    std::string name;
    std::string tokenHash; // SHA-256 of the token, hexadecimal
    std::string date;
};

struct BoardTotal
{
    std::string board;
    std::int64_t total = 0; // players with a run there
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

    // What Insert did: the database's unique keys decide, so of two runs sent at once under one
    // run id (or with one play) exactly one is stored.
    struct Insertion
    {
        enum class Outcome
        {
            Stored,
            AlreadyStored,       // this very run, stored before: nothing changed
            OtherRunUnderId,     // another run holds the run id
            PlayStoredElsewhere, // the same play is stored under another run id
        };
        Outcome outcome = Outcome::Stored;
        BoardEntry entry; // the player's place afterwards (Stored, AlreadyStored)
    };

    virtual const char* EngineName() const = 0;
    virtual Insertion Insert(const StoredRun& run) = 0;
    virtual std::optional<StoredRun> FindRun(const std::string& runId) = 0;
    virtual std::vector<BoardEntry> Page(const std::string& board, std::int64_t offset, std::int64_t limit) = 0;
    virtual std::int64_t Total(const std::string& board) = 0;
    virtual std::optional<BoardEntry> PlayerEntry(const std::string& playerId, const std::string& board) = 0;
    // A token that changes with every change to the board's entries, made through any server:
    // what was read from the board under one token may be answered again while it holds. None when
    // the engine cannot tell now.
    virtual std::optional<std::string> BoardVersion(const std::string& board) = 0;
    // Every player's best run on the board, in no order and with no rank: what a rank index is built from.
    virtual std::vector<BoardEntry> BoardBest(const std::string& board) = 0;
    // The boards with a run, by name.
    virtual std::vector<BoardTotal> Boards() = 0;
    // The boards the player has a run on, by name.
    virtual std::vector<std::string> PlayerBoards(const std::string& playerId) = 0;

    // Creates the account; false when its id is taken (by an account, or by runs stored before
    // accounts existed, which nobody may claim).
    virtual bool AddPlayer(const StoredPlayer& player) = 0;
    virtual std::optional<StoredPlayer> PlayerByToken(const std::string& tokenHash) = 0;
    // Renames the account and its entries on every board.
    virtual void RenamePlayer(const std::string& playerId, const std::string& name) = 0;
};
} // namespace Zarnith::Server
