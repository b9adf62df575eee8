/*
 * Loads the game settings from the resources and prints their levels to stdout as indented JSON,
 * in the order the settings hold them.
 */
#include "App/ListLevelsMode.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "Harnesses/Scenario.h"
#include "Scenes/Game/GameSettings.h"

namespace Zarnith
{
int ListLevelsMode::Run(const LaunchOptions&)
{
    const GameSettings settings = GameSettings::LoadFromResources();
    // Starting from an explicit array makes an empty level list print as [] rather than null.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const Level& level : settings.Levels())
        levels.push_back({{"id", level.Id()},
                          {"description", level.Description()},
                          {"secondsPerInterval", Scenario::ReportNumber(level.SecondsPerInterval())}});
    std::printf("%s\n", levels.dump(2).c_str());
    return 0;
}
} // namespace Zarnith
