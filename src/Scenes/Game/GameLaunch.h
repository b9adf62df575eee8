#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/GameActivity.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Core/PracticeRequest.h"
#include "Gameplay/Levels/LevelFile.h"

namespace Zarnith
{
class InputScript;
class IReplayTheatre;

// What the game opens into: a screen (the main menu for a plain start), or straight into play
// (survival, or a level in a mode).
struct GameLaunch
{
    std::optional<GameActivity> screen; // none: straight into play
    std::optional<int> levelId; // none: survival
    std::optional<LevelFile> levelFile; // played as a player's level, in place of levelId
    GameplayMode mode = GameplayMode::Normal;
    std::optional<PracticeRequest> practice; // the level is practised on these terms
    std::optional<std::uint32_t> seed; // of the game-wide generator; none: its own default
    bool autoplay = false;            // the bot plays
    std::optional<std::string> settingsText; // "GameSettings.json" as edited by a scenario; none: the shipped file
    bool keepReplays = true;                  // the best runs' replays are kept in the data folder
    std::shared_ptr<InputScript> playback;    // a watched replay's input, played instead of the player's
    std::optional<std::string> leaderboardServer; // "http://host:port" of zarnith-server; none: the setting's
    std::optional<std::vector<std::string>> timeServers; // "host[:port]" in the order tried; none: the settings' list
    bool developer = false;                  // the developer's shortcuts are bound
    std::optional<std::string> overlay;      // a scene opened over the first screen (the settings)
    std::shared_ptr<IReplayTheatre> theatre;     // where a leaderboard row's replay is watched; none: nowhere
    std::optional<std::filesystem::path> dataFolder; // made the data folder as the game is built; none: as it is
    bool openLeaderboard = false;               // the leaderboard screen opens with the first screen
};
} // namespace Zarnith
