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
    for (const ReplayLibrary::Entry& entry : library.List())
        list.push_back({{"path", entry.path.string()},
                        {"mode", Replay::ToString(entry.replay.mode)},
                        {"level", entry.replay.level ? Replay::Json(entry.replay.level->id) : Replay::Json(nullptr)},
                        {"gameplayMode", Replay::ToString(entry.replay.gameplayMode)},
                        {"board", entry.replay.Board()},
                        {"score", entry.replay.claim.score},
                        {"date", entry.replay.date}});
    std::printf("%s\n", list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    return 0;
}
} // namespace Zarnith
