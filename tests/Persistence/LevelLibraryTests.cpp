/*
 * Exercises a level library end to end in one temporary folder: levels are saved, one is edited, a
 * damaged file is dropped in, and then listing, finding and removing are checked against what is
 * left. The steps share that folder, so later expectations depend on the saves before them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Persistence/LevelLibrary.h"
#include "Platform/Engine/TemporaryFolder.h"

using namespace Zarnith;

namespace
{
LevelFile Level(const std::string& name, const std::string& text)
{
    LevelFile level;
    level.name = name;
    level.text = text;
    return level;
}
} // namespace

TEST(LevelLibrary, KeepsOneFileNamedByIdAndReplacesAnEditedLevel)
{
    const Engine::TemporaryFolder data;
    LevelLibrary library(data.Path(), Engine::FileSystem::Default());
    EXPECT_TRUE(library.List().empty()); // no folder yet

    // A name that reads as a path never becomes one.
    const LevelFile first = Level("../../escape", "A1 B1\n");
    ASSERT_TRUE(library.Save(first));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "levels" / (first.Id() + ".zlevel")));
    const LevelFile edited = Level("../../escape", "A1 B1 C1\n");
    // The old id tells Save which file this edit replaces. The changed text has given the level
    // another id, so the new file name alone would not lead back to the old one.
    ASSERT_TRUE(library.Save(edited, first.Id()));
    EXPECT_FALSE(library.Find(first.Id()));
    ASSERT_TRUE(library.Save(Level("Another", "D0\n")));

    // A damaged file is skipped and left where it is.
    { std::ofstream(data.Path() / "levels" / (std::string(32, 'a') + ".zlevel")) << "{broken"; }
    const std::vector<LevelLibrary::Entry> listed = library.List();
    // Three .zlevel files exist at this point: the edited level, "Another" and the damaged one.
    // The two readable ones are listed.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].level.name, "../../escape");
    EXPECT_EQ(listed[0].id, edited.Id());
    EXPECT_EQ(listed[1].level.name, "Another");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "levels" / (std::string(32, 'a') + ".zlevel")));

    EXPECT_EQ(library.Find(edited.Id())->text, "A1 B1 C1\n");
    EXPECT_FALSE(library.Find("../save"));
    EXPECT_TRUE(library.Remove(edited.Id()));
    EXPECT_FALSE(library.Remove("../../etc/passwd"));
    EXPECT_EQ(library.List().size(), 1u);
}
