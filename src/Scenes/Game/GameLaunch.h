#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Flow/GameActivity.h"
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
// What the game opens into: a screen (the main menu for a plain start), or straight into play
// (survival, or a level in a mode).
struct GameLaunch
{
    std::optional<GameActivity> screen; // none: straight into play
    std::optional<int> levelId; // none: survival
    GameplayMode mode = GameplayMode::Normal;
    std::optional<std::uint32_t> seed; // of the game-wide generator; none: its own default
    bool autoplay = false;            // the bot plays
    std::optional<std::string> settingsText; // "GameSettings.json" as edited by a scenario; none: the shipped file
};
} // namespace Zarnith
