/*
 * Checks the two texts of a row in the replay list, its name and its detail, for runs that were
 * read and for files that were not.
 */
#include <gtest/gtest.h>

#include <string>

#include "Flow/ReplaysScreen.h"

using namespace Zarnith;

// A row names the run's mode, level and list, then its score and date; a file that does not read
// is named by its file and says why, cut short when the reason is long.
TEST(ReplaysScreen, ARowSaysWhatTheRunWasOrWhyItsFileDoesNotRead)
{
    Replay level;
    level.mode = GameplayType::Level;
    level.gameplayMode = GameplayMode::Spiral;
    level.level = Replay::PlayedLevel{3, "A0\n", 0.5f, nullptr};
    level.claim.score = 70;
    level.date = "2026-12-25T14:50:00Z";
    Replay custom = level;
    // Level id 0 is named as a player's level instead of by number.
    custom.level->id = 0;
    Replay survival = level;
    survival.mode = GameplayType::Survival;
    // A survival run has no level, and its row names neither level nor gameplay mode.
    survival.level.reset();
    survival.claim.score = 1234;
    const struct
    {
        // The last field picks the list: true gives "recent", false gives "best".
        ReplayLibrary::Listed listed;
        const char* name;
        const char* detail;
    } cases[] = {
        {{"replays/level-3-spiral.zreplay", level, "", false},
         "Level 3  \xC2\xB7  Spiral  \xC2\xB7  best",
         "Score 70  \xC2\xB7  2026-12-25 14:50"},
        {{"replays/recent/000002-x.zreplay", custom, "", true},
         "A player's level  \xC2\xB7  Spiral  \xC2\xB7  recent",
         "Score 70  \xC2\xB7  2026-12-25 14:50"},
        {{"replays/survival-x.zreplay", survival, "", false},
         "Survival  \xC2\xB7  best",
         "Score 1234  \xC2\xB7  2026-12-25 14:50"},
        {{"replays/recent/000003-y.zreplay", std::nullopt, "the file cannot be read", true},
         "000003-y.zreplay  \xC2\xB7  recent",
         "Cannot be read: the file cannot be read"},
        {{"replays/level-9-normal.zreplay", std::nullopt, std::string(100, 'x'), false},
         "level-9-normal.zreplay  \xC2\xB7  best",
         ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.listed.path.string());
        EXPECT_EQ(ReplaysScreen::NameOf(c.listed), c.name);
        // An empty detail marks the case whose long reason is checked after the loop.
        if (c.detail[0] != '\0')
            EXPECT_EQ(ReplaysScreen::DetailOf(c.listed), c.detail);
    }
    // The 100-character reason is cut to 28 characters plus three dots, while the 23-character one
    // above is shown whole.
    EXPECT_EQ(ReplaysScreen::DetailOf(cases[4].listed), "Cannot be read: " + std::string(28, 'x') + "...");
}
