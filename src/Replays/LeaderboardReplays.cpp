/*
 * Looks for a row's replay first by its run id at the game services, then among the files in the
 * library. Has and Load follow the same order, so a row reported as watchable is loaded from the
 * source that made it so.
 */
#include "Replays/LeaderboardReplays.h"

#include "Platform/GameServices/IGameServices.h"
#include "Platform/GameServices/OnlineGameServices.h"
#include "Replays/ReplayLibrary.h"

namespace Zarnith
{
std::optional<std::filesystem::path> LeaderboardReplays::LocalFile(const std::string& leaderboardId, const LeaderboardEntry& row) const
{
    const std::string board = OnlineGameServices::BoardOf(leaderboardId);
    // The board text must equal what Replay::Board builds, such as "level-12-spiral". The first
    // file that matches wins.
    for (const ReplayLibrary::Entry& entry : m_library.List())
        if (entry.replay.Board() == board && entry.replay.playerId == row.playerId && entry.replay.claim.score == row.score)
            return entry.path;
    return std::nullopt;
}

bool LeaderboardReplays::Has(const std::string& leaderboardId, const LeaderboardEntry& row) const
{
    return !row.runId.empty() || LocalFile(leaderboardId, row).has_value();
}

void LeaderboardReplays::Load(const std::string& leaderboardId, const LeaderboardEntry& row, Callback callback)
{
    if (!row.runId.empty())
    {
        m_services.LoadReplay(row.runId, std::move(callback));
        return;
    }
    const std::optional<std::filesystem::path> file = LocalFile(leaderboardId, row);
    // A file that is not found and one that yields no bytes both end in kNoReplay.
    std::optional<std::string> bytes = file ? m_library.Read(*file) : std::nullopt;
    callback(bytes ? Moltrask::Maybe<std::string>(std::move(*bytes)) : Moltrask::Maybe<std::string>::FromError(kNoReplay));
}
} // namespace Zarnith
