#pragma once
#include <filesystem>
#include <optional>

#include "DeveloperTools/Scenario.h"

namespace Zarnith
{
// Runs a scenario on the real scenes and frame loop, driven by a manual clock (no window, no
// audio device), and reports what happened as JSON. Without a data folder it plays in a fresh
// temporary one, removed afterwards, so a scenario never touches a player's save.
class ScenarioRunner
{
public:
    using Json = Scenario::Json;

    // Throws ScenarioError when the scenario's settings or level cannot be used.
    ScenarioRunner(Scenario scenario, std::optional<std::filesystem::path> dataDir);

    Json Run();

private:
    Scenario m_scenario;
    std::optional<std::filesystem::path> m_dataDir;
    std::string m_settingsText;
};
} // namespace Zarnith
