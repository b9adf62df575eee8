#pragma once
#include <filesystem>
#include <memory>

#include "App/IAppMode.h"
#include "Scenes/Game/GameLaunch.h"

namespace Zarnith
{
// `--replay FILE`: the game plays the replay's input in a window (offscreen with --screenshot),
// in a data folder of its own unless --data-dir names one, so watching never touches the save.
// A replay that cannot be played exits with the codes of --verify.
class ReplayWatchMode final : public IAppMode
{
public:
    // What the scenes need to play the replay file; throws ReplayError or ScenarioError. A
    // custom level is written into the data folder, where the level lookup finds it.
    static GameLaunch Prepare(const std::filesystem::path& file);

    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
