#pragma once
#include <cstdint>
#include <string>

namespace Zarnith
{
// One row of a leaderboard: a player's best score, when it was made and in which gameplay mode.
struct LeaderboardEntry
{
    int rank = 0; // equal scores share a rank
    std::string playerId;
    std::string playerName;
    std::int64_t score = 0;
    std::int64_t achievedAt = 0; // Unix seconds
    std::string mode;            // "Normal" or "Spiral"
    bool isLocalPlayer = false;
    std::string runId;           // the server's run behind the row; empty for rows kept on this machine
};
} // namespace Zarnith
