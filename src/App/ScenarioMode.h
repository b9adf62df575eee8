#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// `--headless --scenario FILE`: runs the scenario and prints its report on stdout. Exits 0 when
// the scenario ran, whatever its result, 2 with a message on stderr when it is invalid, and 3
// when it ran but a save failed (the report's "saveFailures" say why).
// `--scenario FILE --screenshot FILE.png --frames N` draws the run offscreen and saves frame N.
class ScenarioMode final : public IAppMode
{
public:
    static constexpr int kInvalidScenario = 2;
    static constexpr int kScreenshotFrames = 60;
    static constexpr int kSaveFailed = 3;
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
