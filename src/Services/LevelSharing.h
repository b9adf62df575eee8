#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Levels/LevelFile.h"
#include "Platform/Engine/Maybe.h"

namespace Zarnith
{
class IGameServices;
class OnlineGameServices;

// The game's side of the shared levels on the leaderboard server: sharing the player's levels (as
// the player's account), listing what others shared and downloading one. Everything the server
// sends is read as outside input: a row whose names break the rules is left out, a level whose
// file does not read or is not the level its id names is refused.
class LevelSharing
{
public:
    struct Row
    {
        std::string id;
        std::string name;
        std::string author;
        std::int64_t plays = 0;
        std::optional<std::int64_t> best;
    };
    using Rows = Engine::Maybe<std::vector<Row>>;
    using Downloaded = Engine::Maybe<LevelFile>;

    explicit LevelSharing(IGameServices& services);

    bool Available() const { return m_online != nullptr; }
    // Answers with a line for the player: the level's id, or why the server refused it.
    void Publish(const LevelFile& level, std::function<void(const std::string& status)> done);
    // `top`: the most played first, else the newest.
    void List(bool top, int offset, int limit, std::function<void(const Rows& rows)> done);
    void Download(const std::string& id, std::function<void(const Downloaded& level)> done);

    // The readers of the server's answers; both throw LevelFileError for an answer that does not read.
    static std::vector<Row> ReadList(std::string_view body);
    static LevelFile ReadLevel(std::string_view body, const std::string& id);

private:
    OnlineGameServices* m_online;
    IGameServices& m_services;
};
} // namespace Zarnith
