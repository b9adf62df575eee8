#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Harnesses/ScenarioRunner.h"

namespace TestSupport
{
using ScenarioJson = Zarnith::Scenario::Json;

// A scenario run in this process, in a fresh data folder unless one is named.
inline ScenarioJson RunScenario(const std::string& text, std::optional<std::filesystem::path> dataDir = std::nullopt)
{
    return Zarnith::ScenarioRunner(Zarnith::Scenario::Parse(text), std::move(dataDir)).Run();
}

// The screens a Game scenario went through, as "event name" in their order:
// "PopupShown GameOverPopup", "ActivityChanged MainMenu", ...
inline std::vector<std::string> Screens(const ScenarioJson& report)
{
    std::vector<std::string> screens;
    for (const ScenarioJson& entry : report["screens"])
        screens.push_back(entry["event"].get<std::string>() + " " + entry["name"].get<std::string>());
    return screens;
}

// The report's errors but the notice of a fresh data folder's missing save.
inline std::vector<std::string> ErrorsBesidesTheFreshSave(const ScenarioJson& report)
{
    std::vector<std::string> errors;
    for (const ScenarioJson& error : report["errors"])
        if (error.get<std::string>().find("non-existent file") == std::string::npos)
            errors.push_back(error.get<std::string>());
    return errors;
}
} // namespace TestSupport
