/*
 * Gives the player's activities fixed numbers, with -1 standing for none, and a lookup from value
 * to name that also works in constant expressions.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Zarnith
{
// What the player is doing; each activity but None has a screen scene.
enum class GameActivity : std::int32_t
{
    None = -1,
    MainMenu = 0,
    Credits = 1,
    SkinSelection = 2,
    LevelSelection = 3,
    Leaderboards = 4,
    SurvivalMode = 5,
    LevelMode = 6
};

constexpr std::string_view ToString(GameActivity activity)
{
    switch (activity)
    {
    case GameActivity::None: return "None";
    case GameActivity::MainMenu: return "MainMenu";
    case GameActivity::Credits: return "Credits";
    case GameActivity::SkinSelection: return "SkinSelection";
    case GameActivity::LevelSelection: return "LevelSelection";
    case GameActivity::Leaderboards: return "Leaderboards";
    case GameActivity::SurvivalMode: return "SurvivalMode";
    case GameActivity::LevelMode: return "LevelMode";
    }
    // Reached by a value that matches no case, such as 7 cast to the type.
    return "Unknown";
}
} // namespace Zarnith
