#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Common/Maybe.h"
#include "Platform/GameServices/LeaderboardEntry.h"

namespace Zarnith
{
class IGameServices;
class ReplayLibrary;

// Finds the replay behind a leaderboard row: a row of the server's comes with its run, fetched
// from the server; a row kept on this machine is backed by the player's file in "replays/" that
// holds the same board, player and score.
class LeaderboardReplays
{
public:
    using Callback = std::function<void(const Moltrask::Maybe<std::string>& replay)>;

    static constexpr const char* kNoReplay = "This score's replay is not kept on this device";

    LeaderboardReplays(ReplayLibrary& library, IGameServices& services) : m_library(library), m_services(services) {}

    // Whether the row can be watched, without reading more than the kept files' names and claims.
    bool Has(const std::string& leaderboardId, const LeaderboardEntry& row) const;
    // The replay's bytes or why there are none: at once from a kept file, on a later frame from the server.
    void Load(const std::string& leaderboardId, const LeaderboardEntry& row, Callback callback);

private:
    std::optional<std::filesystem::path> LocalFile(const std::string& leaderboardId, const LeaderboardEntry& row) const;

    ReplayLibrary& m_library;
    IGameServices& m_services;
};
} // namespace Zarnith
