#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Gameplay/Levels/PracticeAssembler.h"

using namespace Zarnith;

namespace
{
// Three bars of a level at half a second a move; each move names its bar and place.
constexpr const char* kLevel = "A0 B0 C0 D0\nA1 B1 C1 D1\nAB0 CD0 P AB1\n";

// "interval:births" for each encounter the assembler hands out, up to a count.
std::vector<std::string> Encounters(PracticeAssembler& assembler, std::size_t most)
{
    std::vector<std::string> out;
    Encounter encounter;
    int interval = 0;
    while (out.size() < most && assembler.FillEncounter(interval, encounter))
    {
        std::string births;
        for (const auto& [location, type] : encounter)
            births += LevelUtility::GetCoordinates(type, location);
        out.push_back(std::to_string(interval) + ":" + births);
        encounter.Clear();
    }
    return out;
}
} // namespace

// The part asked for is widened to whole bars (never less than one), played from the run's start
// at the level's beat, and once through unless it loops; a pause keeps its beat.
TEST(PracticeAssembler, PlaysTheWholeBarsAroundThePartOnceOrOverAndOver)
{
    const struct
    {
        double from;
        std::optional<double> to;
        bool loop;
        double playedFrom, playedTo;
        std::vector<std::string> encounters;
    } cases[] = {
        {2.0, 4.0, false, 2.0, 4.0, {"1:A1", "2:B1", "3:C1", "4:D1"}},
        // Inside the second bar, both ends: that bar.
        {2.6, 3.1, false, 2.0, 4.0, {"1:A1", "2:B1", "3:C1", "4:D1"}},
        // From the second bar to the end of the level; the pause keeps its interval.
        {2.2, std::nullopt, false, 2.0, 6.0, {"1:A1", "2:B1", "3:C1", "4:D1", "5:A0B0", "6:C0D0", "8:A1B1"}},
        // Past the end: the last bar.
        {60.0, std::nullopt, false, 4.0, 6.0, {"1:A0B0", "2:C0D0", "4:A1B1"}},
        // A loop goes on at the next intervals, the beat unbroken.
        {4.0, 6.0, true, 4.0, 6.0, {"1:A0B0", "2:C0D0", "4:A1B1", "5:A0B0", "6:C0D0", "8:A1B1", "9:A0B0"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.from);
        PracticeAssembler assembler(kLevel, PracticeRequest{c.from, c.to, 1.0, true, c.loop}, 0.5f);
        EXPECT_DOUBLE_EQ(assembler.From(), c.playedFrom);
        EXPECT_DOUBLE_EQ(assembler.To(), c.playedTo);
        // One more is asked for: a part played once has none, a loop has no end.
        std::vector<std::string> encounters = Encounters(assembler, c.encounters.size() + 1);
        EXPECT_EQ(encounters.size(), c.encounters.size() + (c.loop ? 1 : 0));
        encounters.resize(std::min(encounters.size(), c.encounters.size()));
        EXPECT_EQ(encounters, c.encounters);
    }
}

// A looped part that brings nothing ends at once instead of searching for ever.
TEST(PracticeAssembler, ALoopOfPausesEnds)
{
    PracticeAssembler assembler("P P P P\n", PracticeRequest{0.0, std::nullopt, 1.0, true, true}, 0.5f);
    EXPECT_TRUE(Encounters(assembler, 3).empty());
}
