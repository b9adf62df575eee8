#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarnith::Server
{
// A level a player shared, as the server keeps it.
struct SharedLevel
{
    std::string id;     // the digest of what is played
    std::string name;
    std::string authorId;
    std::string authorName;
    std::string file;   // the level file as the server writes it
    std::string date;   // of its first publishing
    std::int64_t plays = 0;  // verified runs on its boards
    bool removed = false;    // by its author: listed no more, its boards read-only
    std::optional<std::int64_t> best; // the best score on its normal board
};

// The shared levels. Engines must be safe to call from several threads.
class ILevelStorage
{
public:
    enum class Order
    {
        Newest,
        MostPlayed
    };

    virtual ~ILevelStorage() = default;

    // Stores the level unless one of its id is there; answers the level stored under its id and
    // whether it is this one.
    virtual std::pair<SharedLevel, bool> Publish(const SharedLevel& level) = 0;
    virtual std::optional<SharedLevel> FindLevel(const std::string& id) = 0;
    // The levels not removed, in this order.
    virtual std::vector<SharedLevel> LevelPage(Order order, std::int64_t offset, std::int64_t limit) = 0;
    virtual std::int64_t LevelTotal() = 0;
    // The levels of this author that are not removed.
    virtual std::int64_t LevelsOf(const std::string& authorId) = 0;
    virtual void RemoveLevel(const std::string& id) = 0;
    virtual void CountPlay(const std::string& id) = 0;
};
} // namespace Zarnith::Server
