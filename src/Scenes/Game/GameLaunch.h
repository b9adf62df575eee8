#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
// What the game opens straight into while it has no menus: survival, or a level in a mode.
struct GameLaunch
{
    std::optional<int> levelId; // none: survival
    GameplayMode mode = GameplayMode::Normal;
    std::optional<std::uint32_t> seed; // of the game-wide generator; none: its own default
    bool autoplay = false;            // the bot plays
    std::optional<std::string> settingsText; // "GameSettings.json" as edited by a scenario; none: the shipped file
    bool keepReplays = true;                  // the best runs' replays are kept in the data folder
};
} // namespace Zarnith
