/*
 * Checks the level editor's model without any interface: edits to a grid of beats and corners,
 * their undo history, and the conversion to and from a level file. Edits go in through calls such
 * as Cycle and StepTempo, and ToFile turns the result into the text the game reads, or throws when
 * there is no valid level yet.
 */
#include <gtest/gtest.h>

#include "DeveloperTools/LevelEditorModel.h"

using namespace Zarnith;
using Cell = LevelEditorModel::Cell;

TEST(LevelEditorModel, WritesTheGridAsTheGameReadsItAndOpensItAgain)
{
    LevelEditorModel editor;
    editor.SetName("Roads");
    // Each call moves a cell one step round: empty, bonus, enemy, empty.
    editor.Cycle(0, SpawnLocation::TopLeft);                            // bonus
    editor.Cycle(2, SpawnLocation::TopRight);                           // bonus,
    editor.Cycle(2, SpawnLocation::TopRight);                           // then enemy
    editor.Cycle(2, SpawnLocation::BottomRight);                        // with a bonus on another road
    editor.Cycle(3, SpawnLocation::BottomLeft);
    editor.Cycle(3, SpawnLocation::BottomLeft);
    editor.Cycle(3, SpawnLocation::BottomLeft);                         // round to empty again
    editor.StepTempo(-4);
    const LevelFile file = editor.ToFile();
    // Letters are corners and digits types, 0 for a bonus and 1 for an enemy; P is an empty beat
    // between moves. Beat 2 puts its bonus first although the enemy was placed earlier.
    EXPECT_EQ(file.text, "A0 P D0B1\n"); // the empty beats after the last move are no part of it
    // Four steps of 0.05 down from the initial 0.5.
    EXPECT_FLOAT_EQ(file.secondsPerInterval, 0.3f);

    LevelEditorModel opened;
    // Goes through the written form and the parser, so a field lost in either shows up below.
    opened.Load(LevelFile::Parse(file.Write()));
    EXPECT_EQ(opened.Name(), "Roads");
    EXPECT_EQ(opened.At(2, SpawnLocation::TopRight), Cell::Enemy);
    EXPECT_EQ(opened.At(2, SpawnLocation::BottomRight), Cell::Bonus);
    EXPECT_EQ(opened.At(1, SpawnLocation::TopLeft), Cell::Empty);
    EXPECT_EQ(opened.ToFile().Id(), file.Id());
    // Loading is not an edit, so it leaves nothing to undo.
    EXPECT_FALSE(opened.CanUndo());
}

TEST(LevelEditorModel, UndoesAndRedoesEveryEditAndANewEditDropsTheRedos)
{
    LevelEditorModel editor;
    editor.SetName("History");
    editor.Cycle(0, SpawnLocation::TopLeft);
    editor.InsertBeat(0);
    // The inserted beat pushes the bonus from beat 0 to beat 1.
    EXPECT_EQ(editor.At(1, SpawnLocation::TopLeft), Cell::Bonus);
    editor.StepTempo(1);
    editor.Undo();
    EXPECT_FLOAT_EQ(editor.SecondsPerInterval(), 0.5f);
    editor.Undo();
    EXPECT_EQ(editor.At(0, SpawnLocation::TopLeft), Cell::Bonus);
    editor.Redo();
    EXPECT_EQ(editor.At(1, SpawnLocation::TopLeft), Cell::Bonus);
    // The tempo step is still waiting to be redone here, and this edit discards it.
    editor.Cycle(5, SpawnLocation::BottomRight);
    EXPECT_FALSE(editor.CanRedo());
    // Four edits remain in the history: the name, the first bonus, the inserted beat and the last
    // bonus. Undoing them brings back the empty name and the first beat count.
    editor.Undo();
    editor.Undo();
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(editor.Name(), "");
    EXPECT_FALSE(editor.CanUndo());
    editor.Undo(); // nothing left: nothing changes
    EXPECT_EQ(editor.BeatCount(), static_cast<int>(LevelEditorModel::kFirstBeats));
}

TEST(LevelEditorModel, SaysWhyItIsNoLevelYetAndKeepsTheTempoInRange)
{
    LevelEditorModel editor;
    editor.Cycle(0, SpawnLocation::TopLeft);
    EXPECT_THROW(editor.ToFile(), LevelFileError); // no name
    editor.SetName("Empty");
    // Two more steps take the bonus through enemy to empty, so the name is set and the missing
    // moves are the sole reason to refuse.
    editor.Cycle(0, SpawnLocation::TopLeft);
    editor.Cycle(0, SpawnLocation::TopLeft);
    try
    {
        editor.ToFile();
        ADD_FAILURE() << "a level with nothing in it";
    }
    catch (const LevelFileError& error)
    {
        EXPECT_STREQ(error.what(), "the level has no moves");
    }
    // Far more steps than the range holds, so the tempo stops at each limit.
    editor.StepTempo(-1000);
    EXPECT_FLOAT_EQ(editor.SecondsPerInterval(), 0.05f);
    editor.StepTempo(1000);
    EXPECT_FLOAT_EQ(editor.SecondsPerInterval(), 10.0f);
    // Removes more beats than the grid has; the last one stays.
    for (int i = 0; i < 40; ++i)
        editor.RemoveBeat(0);
    EXPECT_EQ(editor.BeatCount(), 1);
}
