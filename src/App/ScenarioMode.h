#pragma once
#include "App/GameBoot.h"
#include "App/IAppMode.h"

namespace Zarnith
{
// `--headless --scenario FILE`: runs the scenario and prints its report on stdout. Exits 0 when
// the scenario ran, whatever its result, 2 with a message on stderr when it is invalid, and 3
// when it ran but a save failed (the report's "saveFailures" say why); a scene that cannot be
// built ends it with GameBoot's build-failure code and the reason on stderr.
// `--scenario FILE --screenshot FILE.png --frames N` draws the run offscreen and saves frame N.
class ScenarioMode final : public IAppMode
{
public:
    static constexpr int kInvalidScenario = 2;
    static constexpr int kScreenshotFrames = 60;
    static constexpr int kSaveFailed = GameBoot::kSaveFailedExitCode;
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
