#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/Maybe.h"
#include "Platform/GameServices/LeaderboardEntry.h"
#include "Platform/GameServices/PlayerProfile.h"

struct sqlite3;

namespace Zarnith
{
// The local leaderboards: one SQLite file in the data folder holding, per leaderboard and player,
// the best score with its date and gameplay mode. Every statement is prepared with bound values,
// so no name or id can change what a query does. Failures are answered as errors, never thrown.
class LeaderboardDatabase
{
public:
    static constexpr const char* kFileName = "Leaderboards.db";

    explicit LeaderboardDatabase(const std::filesystem::path& file);
    ~LeaderboardDatabase();
    LeaderboardDatabase(const LeaderboardDatabase&) = delete;
    LeaderboardDatabase& operator=(const LeaderboardDatabase&) = delete;

    bool IsOpen() const { return m_db != nullptr; }

    // Records the player (and their current name) and keeps the better of the two scores. True
    // when the new score became the player's best.
    Engine::Maybe<bool> Report(const std::string& leaderboardId, const PlayerProfile& player, std::int64_t score,
                                 std::int64_t achievedAt, const std::string& mode);
    Engine::Maybe<bool> Rename(const PlayerProfile& player);
    // The best `limit` rows, best first; ties keep the earlier score first.
    Engine::Maybe<std::vector<LeaderboardEntry>> Top(const std::string& leaderboardId, int limit,
                                                       const std::string& localPlayerId) const;

private:
    std::string LastError() const;
    bool Execute(const char* sql);

    sqlite3* m_db = nullptr;
    std::string m_openError;
};
} // namespace Zarnith
