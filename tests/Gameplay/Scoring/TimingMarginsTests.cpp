#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/GameScenarios.h"

using Zarnith::Scenario;
using Json = Scenario::Json;
using TestSupport::RunScenario;

namespace
{
// Two bars at half a second a move: a bonus, an enemy, a bonus, an enemy, and an enemy. Each
// arrives five beats and two intervals after its move: 4.0 s, 4.5 s, ... in gameplay time, which
// starts with the first tap (at 0.2 s of the scenario).
constexpr const char* kLevel = R"({"text": "A0 B1 C0 D1\nA1 P P P\n", "secondsPerInterval": 0.5})";

// "type right ms" of each arrival.
std::vector<std::string> Margins(const Json& report)
{
    std::vector<std::string> margins;
    for (const Json& margin : report["margins"])
        margins.push_back(margin["type"].get<std::string>() + (margin["right"].get<bool>() ? " right " : " wrong ") +
                          margin["ms"].dump());
    return margins;
}
} // namespace

// Each arrival's margin is its time less the start of the turn that set the eye for it; a wrong
// one's is how late the next turn came (unknown when none came). The turns here start at 0, 2.7,
// 3.1, then 4.4 or 4.1 and 4.7 s of gameplay.
TEST(TimingMargins, EachArrivalsMarginIsTheTimeFromTheTurnThatDecidedIt)
{
    const struct
    {
        const char* taps;
        const char* practice;
        std::vector<std::string> margins;
    } cases[] = {
        // The enemy at 4.5 s gets in while the turn of 4.4 s is under way: the run ends.
        {"[0.2, 2.9, 3.3, 4.6]", "null", {"Good right 900.0", "Bad wrong null"}},
        // Without failing, the turn at 4.7 s comes 200 ms after the enemy it was late for; the
        // eye then stands wrong for the rest, and no turn tells by how much.
        {"[0.2, 2.9, 3.3, 4.3, 4.9]", R"({"noFail": true})",
         {"Good right 900.0", "Bad wrong -200.0", "Good wrong null", "Bad wrong null", "Bad wrong null"}},
        // A bonus broken does not end the run: the turn at 5.2 s was 200 ms late for it.
        {"[0.2, 2.9, 3.3, 5.4]", "null",
         {"Good right 900.0", "Bad right 1400.0", "Good wrong -200.0", "Bad right 300.0", "Bad right 800.0"}},
        // Only the last turn counts: 1.4 s before the enemy at 4.5 s, 300 ms before the bonus at 5 s.
        {"[0.2, 2.9, 3.3, 4.9]", R"({"noFail": true})",
         {"Good right 900.0", "Bad right 1400.0", "Good right 300.0", "Bad right 800.0", "Bad right 1300.0"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.taps);
        Json scenario = Json::parse(std::string(R"({"mode": "Level", "maxSeconds": 12, "level": )") + kLevel + "}");
        scenario["taps"] = Json::parse(c.taps);
        if (std::string(c.practice) != "null")
            scenario["practice"] = Json::parse(c.practice);
        EXPECT_EQ(Margins(RunScenario(scenario.dump())), c.margins);
    }
}
