#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
Json RunScenario(const Json& scenario) { return ScenarioRunner(Scenario::Parse(scenario.dump()), std::nullopt).Run(); }

// What a run decided: everything of the report but the folder it ran in.
Json Outcome(const Json& report)
{
    return Json{{"result", report["result"]}, {"score", report["score"]}, {"stats", report["stats"]},
                {"events", report["events"]}};
}

// The furthest an enemy's spawn or arrival lies from the beat grid, in seconds.
double WorstOffBeat(const Json& report, double beat)
{
    double worst = 0.0;
    for (const Json& entry : report["events"])
    {
        const std::string kind = entry["event"];
        if (kind != "Spawned" && kind != "Collected" && kind != "Killed")
            continue;
        const double time = entry["time"];
        worst = std::max(worst, std::abs(time - std::round(time / beat) * beat));
    }
    return worst;
}

// Taps that fall anywhere within frames and steps, not on a grid of either.
std::vector<double> Taps(double first, double spacing, int count)
{
    std::vector<double> taps;
    for (int i = 0; i < count; ++i)
        taps.push_back(first + spacing * i + 0.0137 * (i % 5));
    return taps;
}
} // namespace

// The same taps give the same run at every frame rate, and every spawn and arrival of the report
// lies on its beat, for beats from 0.4 to 2 s.
TEST(FrameRates, TheSameTapsGiveTheSameRunOnTheBeat)
{
    const struct
    {
        const char* name;
        Json level; // a shipped level's id, or a level of its own
        double beat;
        double spacing;
    } cases[] = {
        {"level 1", 1, 0.6, 0.31},
        {"level 5", 5, 0.56, 0.43},
        {"0.4 s beats", Json{{"text", "A1 P BC0 D1\nA0D1 B1\nC0 D1\nA1B0\n"}, {"secondsPerInterval", 0.4}}, 0.4, 0.27},
        {"1 s beats", Json{{"text", "A1 P BC0 D1\nA0D1 B1\nC0 D1\n"}, {"secondsPerInterval", 1.0}}, 1.0, 0.61},
        {"2 s beats", Json{{"text", "A1 P BC0 D1\nA0D1 B1\n"}, {"secondsPerInterval", 2.0}}, 2.0, 1.13},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Json scenario = {{"mode", "Level"}, {"seed", 5}, {"taps", Taps(0.5, c.spacing, 40)}, {"maxSeconds", 60}};
        scenario[c.level.is_number() ? "levelId" : "level"] = c.level;
        Json first;
        for (const int rate : {30, 60, 144, 240})
        {
            SCOPED_TRACE(testing::Message() << rate << " frames a second");
            scenario["frameRate"] = rate;
            const Json report = RunScenario(scenario);
            EXPECT_NE(report["result"], "InProgress");
            EXPECT_GT(report["stats"]["Rotations"].get<int>(), 0);
            EXPECT_LE(WorstOffBeat(report, c.beat), 1e-6);
            if (first.is_null())
                first = Outcome(report);
            else
                EXPECT_EQ(Outcome(report), first);
        }
    }
}
