/*
 * Parses the scenario, runs it with no data folder named, and only then asks the same runner for
 * its replay.
 */
#include "Support/RecordedReplay.h"

#include "Harnesses/ScenarioRunner.h"

namespace TestSupport
{
Zarnith::Replay RecordedReplay(const std::string& scenario)
{
    Zarnith::ScenarioRunner runner(Zarnith::Scenario::Parse(scenario), std::nullopt);
    runner.KeepReplays(false);
    runner.Run();
    return runner.RecordedReplay().value();
}
} // namespace TestSupport
