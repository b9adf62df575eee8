/*
 * Covers the text form of levels from both sides: LevelUtility, which reads and writes whole
 * levels for the tools, and LevelAssembler, which hands the game one encounter at a time. The
 * helpers turn either result into short strings, so that expected values can be written like the
 * level text itself. The last test runs the same texts through both readers and compares the
 * beats, so a change to the rules of one has to be made in the other as well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelAssembler.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

using namespace Zarnith;

namespace
{
// Each move as its token, read back through the writer's own naming.
std::vector<std::string> Tokens(const LevelMoves& level)
{
    // The writer ends its text with a newline, and the loop relies on it: a token is stored only
    // when a separator follows, so the last one would otherwise be lost.
    std::string text = LevelUtility::LevelToString(level);
    std::vector<std::string> tokens;
    std::string current;
    for (char c : text)
    {
        if (c == ' ' || c == '\n')
        {
            // Skips the empty piece that a separator leaves when nothing precedes it, as with an
            // empty level, which is written as a lone newline.
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        }
        else
            current += c;
    }
    return tokens;
}

// Lists the births in the order in which the encounter yields them, each followed by a space, so
// \"AB0C1\" becomes \"A0 B0 C1 \".
std::string Births(const Encounter& encounter)
{
    std::string text;
    for (const auto& [location, type] : encounter)
        text += LevelUtility::GetCoordinates(type, location) + " ";
    return text;
}

// Plays the text from the given move until it ends or a move is refused, and returns the message
// of the refusal.
std::string InvalidMoveMessage(const std::string& levelText, int interval)
{
    LevelAssembler assembler(levelText);
    Encounter encounter;
    try
    {
        // FillEncounter moves the interval on by itself. The encounter is emptied between calls
        // because it holds one birth per corner, and a later move may use a corner again, such as
        // A1 followed by A0.
        while (assembler.FillEncounter(interval, encounter))
            encounter.Clear();
    }
    catch (const InvalidDataException& error)
    {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(LevelUtility, WritesTheWorkedExample)
{
    // The letters A to D stand for top left, top right, bottom left and bottom right; the digit is
    // 1 for Bad and 0 for Good. Appending starts a new move, while merging adds to the last one.
    LevelMoves level;
    level.AppendSpawn(EnemyType::Bad, SpawnLocation::TopLeft);
    level.AppendPause();
    level.AppendSpawn(EnemyType::Good, SpawnLocation::TopRight);
    level.MergeSpawnAtLastMove(EnemyType::Good, SpawnLocation::BottomLeft);
    level.AppendSpawn(EnemyType::Bad, SpawnLocation::BottomRight);
    level.AppendSpawn(EnemyType::Good, SpawnLocation::TopLeft);
    level.MergeSpawnAtLastMove(EnemyType::Bad, SpawnLocation::BottomRight);
    level.AppendSpawn(EnemyType::Bad, SpawnLocation::TopRight);
    // Corners of one type share a digit, as in BC0, and two types in one move are written side by
    // side, as in A0D1. A line takes four moves.
    EXPECT_EQ(LevelUtility::LevelToString(level), "A1 P BC0 D1\nA0D1 B1\n");

    LevelMoves pauses;
    for (int i = 0; i < 5; ++i)
        pauses.AppendPause();
    EXPECT_EQ(LevelUtility::LevelToString(pauses), "P P P P\nP\n");
    EXPECT_EQ(LevelUtility::LevelToString(LevelMoves{}), "\n");

    LevelMoves typeOrder;
    typeOrder.AppendPause();
    typeOrder.MergeSpawnAt(0, EnemyType::Bad, SpawnLocation::BottomLeft); // a pause becomes a spawn move
    typeOrder.MergeSpawnAt(0, EnemyType::Good, SpawnLocation::TopLeft);
    // The type that was merged first is written first, so the result is C1A0 and is not sorted by
    // corner or digit.
    EXPECT_EQ(LevelUtility::LevelToString(typeOrder), "C1A0\n");

    typeOrder.InsertPauseAt(0);
    typeOrder.InsertSpawnAt(1, EnemyType::Good, SpawnLocation::BottomRight);
    EXPECT_EQ(LevelUtility::LevelToString(typeOrder), "P D0 C1A0\n");
    typeOrder.RemoveAt(0);
    EXPECT_EQ(LevelUtility::LevelToString(typeOrder), "D0 C1A0\n");
    // Two moves are left, so index 5 is out of range and must throw instead of being ignored.
    EXPECT_THROW(typeOrder.RemoveAt(5), std::out_of_range);
}

TEST(LevelUtility, ReadsWhatItWrites)
{
    // Compared as tokens rather than as text, so that spaces and line ends in the input do not
    // count.
    const struct
    {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {" P  P\n\nA1 ", {"P", "P", "A1"}},
        {"AB0C1", {"AB0C1"}},
        {"A1 P BC0 D1\nA0D1 B1\n", {"A1", "P", "BC0", "D1", "A0D1", "B1"}},
        {"A0B0", {"AB0"}}, // one type per move: the corners join
        {"A1\r\nB1\r\n", {"A1", "B1"}}, // a file written on another system
        {"A1 AB 1 B0", {"A1", "P", "P", "B0"}}, // no birth: the beat stays, nothing comes
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(LevelUtility::LevelFromString(c.text)), c.tokens) << c.text;

    // Not moves: other characters and other digits.
    for (const char* bad : {"a1", "A2", "A9", "A1 Bx0"})
    {
        try
        {
            LevelUtility::LevelFromString(bad);
            ADD_FAILURE() << bad;
        }
        catch (const InvalidDataException& error)
        {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(std::string(error.what()).rfind("Unknown move ", 0), 0u) << bad;
        }
    }
    try
    {
        LevelUtility::LevelFromString("A1 Bx0");
    }
    catch (const InvalidDataException& error)
    {
        EXPECT_STREQ(error.what(), "Unknown move Bx0");
    }

    // A value outside the four corners falls back to the letter A.
    EXPECT_EQ(LevelUtility::GetLetter(static_cast<SpawnLocation>(9)), "A");
    EXPECT_EQ(LevelUtility::GetCoordinates(EnemyType::Bad, SpawnLocation::BottomLeft), "C1");
    EXPECT_EQ(ToString(MoveLocation::None), "None");
    EXPECT_EQ(ToString(MoveLocation::ABCD), "ABCD");
}

TEST(LevelUtility, FilesRoundTripAndMissingFilesLoadEmpty)
{
    const auto folder = std::filesystem::temp_directory_path() / "zarnith-level-utility";
    // Clears what an earlier run may have left behind; a leftover file for level 4 would spoil the
    // check for a missing one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Resources");
    // The assets folder is a global setting, so it is put back with Reset at the end, before the
    // folder is deleted.
    Engine::Paths::SetAssetsFolder(folder);
    LevelUtility utility(Engine::FileSystem::Default());
    // Numbers are padded to two digits and longer ones are kept whole: 3 gives 03 and 123 stays
    // 123.
    EXPECT_EQ(utility.GetPath(3).filename(), "Level03.txt");
    EXPECT_EQ(LevelUtility::GetResourceName(12), "Level12");
    EXPECT_EQ(LevelUtility::GetResourceName(123), "Level123");

    {
        Engine::LogCapture log;
        // A missing file is no error: it loads as a level without moves and leaves one warning.
        EXPECT_TRUE(utility.Load(4).Moves().empty());
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    }
    const LevelMoves level = LevelUtility::LevelFromString("A1 P BC0 D1\nA0D1 B1\n");
    ASSERT_TRUE(utility.Save(4, level));
    EXPECT_EQ(Engine::FileSystem::Default().ReadAll(utility.GetPath(4)), "A1 P BC0 D1\nA0D1 B1\n");
    EXPECT_EQ(Tokens(utility.Load(4)), Tokens(level));

    // A failing write is reported and leaves the saved level as it was.
    Engine::FileSystem failing;
    // Fails only the rename step, so the new content never takes the place of the old file. This
    // is what lets the saved level survive a failed write.
    failing.SetFailureInjector([](Engine::WriteStep step) { return step == Engine::WriteStep::Rename; });
    LevelUtility failingUtility(failing);
    Engine::LogCapture log;
    EXPECT_FALSE(failingUtility.Save(4, LevelMoves{}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(Engine::FileSystem::Default().ReadAll(utility.GetPath(4)), "A1 P BC0 D1\nA0D1 B1\n");
    Engine::Paths::Reset();
    std::filesystem::remove_all(folder);
}

TEST(LevelAssembler, FillsEncounters)
{
    const struct
    {
        const char* text;
        // The index of the move to start from. FillEncounter skips moves without births, takes the
        // first one that has some and leaves the index just behind it: for \"P P A1\" it goes from
        // 0 to 3.
        int interval;
        bool filled;
        std::string births;
        int intervalAfter;
    } cases[] = {
        {"P P A1", 0, true, "A1 ", 3},
        {"A1 P", 1, false, "", 2},
        {"AB0C1", 0, true, "A0 B0 C1 ", 1},
        {"A1B", 0, true, "A1 ", 1}, // letters after the last digit add nothing
        {"0A1", 0, true, "A1 ", 1}, // a digit without letters adds nothing
        {"P\r\nP\r\nD0\r\n", 0, true, "D0 ", 3},
        {"", 0, false, "", 0},
        {"AB P 1 B0", 0, true, "B0 ", 4}, // moves without a birth are skipped, with a warning each
    };
    for (const auto& c : cases)
    {
        Engine::LogCapture log;
        LevelAssembler assembler(c.text);
        Encounter encounter;
        int interval = c.interval;
        EXPECT_EQ(assembler.FillEncounter(interval, encounter), c.filled) << c.text;
        EXPECT_EQ(Births(encounter), c.births) << c.text;
        EXPECT_EQ(interval, c.intervalAfter) << c.text;
        if (!c.filled)
        {
            // Asking again after the end is harmless: it returns false once more and the interval
            // stays where it was.
            EXPECT_FALSE(assembler.FillEncounter(interval, encounter));
            EXPECT_EQ(interval, c.intervalAfter);
        }
        // The two warnings come from \"AB\", which has no digit, and \"1\", which has no letter.
        // Plain pauses are skipped silently.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), std::string(c.text) == "AB P 1 B0" ? 2u : 0u) << c.text;
    }
    EXPECT_EQ(LevelAssembler("A1\r\nP\r\nB0").Moves(), LevelAssembler("A1\nP\nB0").Moves());
}

TEST(LevelAssembler, RejectsInvalidMovesWithTheLevelDump)
{
    // The message quotes the move, gives its index from zero and repeats the level four moves to a
    // line. The last character appears as its character code, 120 for x, which makes invisible
    // characters traceable.
    EXPECT_EQ(InvalidMoveMessage("A1x", 0),
              "Unknown move \"A1x\" at index 0 in level\nA1x\nThe move has 3 characters\nLast character is '120'");
    // Nine valid moves come first, so the refused one has index 9 and stands alone on the third
    // line of the dump.
    EXPECT_EQ(InvalidMoveMessage("P A1 B1 C1 D1 A0 B0 C0 D0 a1", 0),
              "Unknown move \"a1\" at index 9 in level\nP A1 B1 C1 D1\nA0 B0 C0 D0\na1\nThe move has 2 characters\n"
              "Last character is '49'");
    EXPECT_EQ(InvalidMoveMessage("A3", 0),
              "Unknown move \"A3\" at index 0 in level\nA3\nThe move has 2 characters\nLast character is '51'");

    // Each letter is a birth of its own here, so the second A meets a corner that is already taken
    // in the same encounter.
    LevelAssembler twice("AA1");
    Encounter encounter;
    int interval = 0;
    EXPECT_THROW(twice.FillEncounter(interval, encounter), std::invalid_argument);
}

TEST(Level, DifficultyOfTheListIndex)
{
    const Level::Settings settings;
    // The cases sit on both sides of each boundary: Easy up to index 2, Hard from 3 to 15,
    // Impossible from 16.
    const struct
    {
        int index;
        Level::Difficulty difficulty;
    } cases[] = {{0, Level::Difficulty::Easy},  {2, Level::Difficulty::Easy},        {3, Level::Difficulty::Hard},
                 {15, Level::Difficulty::Hard}, {16, Level::Difficulty::Impossible}, {40, Level::Difficulty::Impossible}};
    for (const auto& c : cases)
        EXPECT_EQ(settings.DifficultyAt(c.index), c.difficulty) << c.index;
    EXPECT_FLOAT_EQ(Level().SecondsPerInterval(), 0.5f);
}

namespace
{
// What the game plays of a text: the beat of every move that brings enemies, and what it brings;
// "refused" when the game meets a move it cannot read.
std::vector<std::string> PlayedBeats(const std::string& text)
{
    std::vector<std::string> beats;
    LevelAssembler assembler(text);
    Encounter encounter;
    try
    {
        // No loop condition is needed: the loop ends when FillEncounter finds no further births or
        // throws. The interval lives across the rounds and carries the reading position.
        for (int interval = 0;;)
        {
            encounter.Clear();
            if (!assembler.FillEncounter(interval, encounter))
                return beats;
            // The interval already points behind the move, so the beat is one less: \"P P A1\"
            // leaves 3 and yields \"2:A1 \".
            beats.push_back(std::to_string(interval - 1) + ":" + Births(encounter));
        }
    }
    catch (const InvalidDataException&)
    {
        // Beats collected before the bad move are dropped, so \"A1 a1 B0\" counts as refused as a
        // whole. EditedBeats does the same, since its reader refuses the text before any beat is
        // collected.
        return {"refused"};
    }
}

// The same, as the level tools read the text.
std::vector<std::string> EditedBeats(const std::string& text)
{
    std::vector<std::string> beats;
    try
    {
        // Each move gives exactly one token, pauses included, so the index of a token is its beat.
        const std::vector<std::string> tokens = Tokens(LevelUtility::LevelFromString(text));
        for (std::size_t k = 0; k < tokens.size(); ++k)
            if (tokens[k] != "P")
            {
                // A token goes through an assembler of its own, starting at 0, to bring its births
                // into the same form as in PlayedBeats. What gets compared is thus what a move
                // brings, not how it is spelled.
                LevelAssembler single(tokens[k]);
                Encounter encounter;
                int interval = 0;
                single.FillEncounter(interval, encounter);
                beats.push_back(std::to_string(k) + ":" + Births(encounter));
            }
    }
    catch (const InvalidDataException&)
    {
        return {"refused"};
    }
    return beats;
}
} // namespace

// One reader, one rule: a file the game plays is a file the tools open, with every move on the
// same beat; what one refuses, so does the other.
TEST(LevelText, TheToolsReadEveryTextAsTheGamePlaysIt)
{
    // The texts mix valid levels with odd ones. For \"AB P 1 B0\" both sides must give \"3:B0 \",
    // since moves without births still take up their beat; \"A1 A2\" must be refused by both.
    for (const char* text : {"A1 P BC0 D1\nA0D1 B1\n", "AB P 1 B0", "A1\r\nP\r\nB0\r\n", "A1B 0A1 C0D1",
                             "P P AB0C1", "A1 A2", "A1 a1 B0", "", "1 1 1 D0"})
    {
        Engine::LogCapture log;
        EXPECT_EQ(EditedBeats(text), PlayedBeats(text)) << text;
    }
}
