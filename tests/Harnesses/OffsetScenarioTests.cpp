#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
Json RunScenario(const Json& scenario) { return ScenarioRunner(Scenario::Parse(scenario.dump()), std::nullopt).Run(); }

// What the taps decided: the result, score and stats, and each event the taps drive (turns and
// arrivals), at the time the player meant it.
Json Judged(const Json& report, double inputOffset)
{
    static const std::set<std::string> kDriven = {"Rotated", "Collected", "Killed", "Removed", "Died", "GameOver"};
    Json events = Json::array();
    for (Json entry : report["events"])
        if (kDriven.contains(entry["event"].get<std::string>()))
        {
            // The first turn is the starting tap's, which lands where play starts.
            const double lag = events.empty() ? 0.0 : inputOffset;
            entry["time"] = std::round((entry["time"].get<double>() - lag) * 1000.0) / 1000.0;
            events.push_back(std::move(entry));
        }
    return Json{{"result", report["result"]}, {"score", report["score"]}, {"stats", report["stats"]},
                {"events", events}};
}

// The tap that starts play starts it where it lands; the player's lag shows in the taps after it.
Json LateTaps(double offset)
{
    Json taps = Json::array();
    for (int i = 0; i < 40; ++i)
        taps.push_back(i == 0 ? 0.5 : 1.1 + 0.31 * (i - 1) + 0.0137 * (i % 5) + offset);
    return taps;
}

Json RunLate(double tapsLate, double inputOffset)
{
    return RunScenario({{"mode", "Level"}, {"levelId", 1}, {"seed", 5}, {"taps", LateTaps(tapsLate)},
                        {"maxSeconds", 60}, {"inputOffset", inputOffset}});
}
} // namespace

// Taps late (or early) by the input offset give the run that taps on time give with no offset;
// the same late taps with no offset give another run.
TEST(InputOffset, TapsShiftedByTheOffsetGiveTheSameRun)
{
    const Json onTime = Judged(RunLate(0.0, 0.0), 0.0);
    ASSERT_GT(onTime["events"].size(), 10u);
    for (const double offset : {-0.3, -0.12, 0.07, 0.25, 0.5})
    {
        SCOPED_TRACE(offset);
        EXPECT_EQ(Judged(RunLate(offset, offset), offset), onTime);
        EXPECT_NE(Judged(RunLate(offset, 0.0), offset), onTime);
    }
}

TEST(InputOffset, ScenarioOffsetsOutsideHalfASecondAreRefused)
{
    for (const char* field : {"inputOffset", "audioOffset"})
        for (const double seconds : {0.51, -0.6})
        {
            Json scenario = {{"mode", "Level"}, {"levelId", 1}, {field, seconds}};
            EXPECT_THROW(Scenario::Parse(scenario.dump()), ScenarioError) << field << " " << seconds;
        }
}
