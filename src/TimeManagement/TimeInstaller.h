#pragma once
#include <memory>
#include <string>

#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Container;
}

namespace Moltrask::Persistence
{
class IGameStateManager;
}

namespace Moltrask::TimeManagement
{
class TimeNames;

// Provides the named clocks to the game-wide container: real time, game time, the registry and
// the name list, the last two made as soon as the container is built.
class TimeInstaller final : public Engine::IInstaller
{
public:
    static constexpr const char* kTimeNamesResource = "TimeNames.json";

    void InstallBindings(Engine::Container& container) override;
    static void InstallStatic(Engine::Container& container);
    static std::shared_ptr<TimeNames> GetTimeNames(Engine::Container& container);
    // Throws when the resource is missing or is not a list of names.
    static std::shared_ptr<TimeNames> LoadTimeNames(Persistence::IGameStateManager& stateManager,
                                                    const std::string& resourceName);
};
} // namespace Moltrask::TimeManagement
