/*
 * Prints the replay library of the persistent data folder as one JSON array on stdout. Both of the
 * library's lists go through the same lambda, which tags each row with the list it came from. The
 * exit code is 0 even when there are no replays, and the output is then an empty array.
 */
#include "App/ListReplaysMode.h"

#include <cstdio>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"
#include "Replays/ReplayLibrary.h"

namespace Zarnith
{
int ListReplaysMode::Run(const LaunchOptions&)
{
    const ReplayLibrary library(Engine::Paths::PersistentDataFolder(), Engine::FileSystem::Default());
    Replay::Json list = Replay::Json::array();
    // The bests first, then the recent runs newest first; a run may be in both.
    const auto add = [&list](const std::vector<ReplayLibrary::Entry>& entries, const char* kept) {
        // Rows are not merged: a run in both lists gives two rows that differ in "kept". A replay
        // without a level gets a JSON null there, so the key is present either way.
        for (const ReplayLibrary::Entry& entry : entries)
            list.push_back({{"path", entry.path.string()},
                            {"mode", Replay::ToString(entry.replay.mode)},
                            {"level", entry.replay.level ? Replay::Json(entry.replay.level->id) : Replay::Json(nullptr)},
                            {"gameplayMode", Replay::ToString(entry.replay.gameplayMode)},
                            {"board", entry.replay.Board()},
                            {"score", entry.replay.claim.score},
                            {"date", entry.replay.date},
                            {"kept", kept}});
    };
    add(library.List(), "best");
    add(library.Recent(), "recent");
    // With the replace handler, bytes that are not valid UTF-8, as a path may hold, become
    // replacement characters; the default handler would throw.
    std::printf("%s\n", list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    return 0;
}
} // namespace Zarnith
