/*
 * Checks how answers about shared levels are read from JSON: a list of rows, and one level file
 * asked for by its id. A bad row is left out of the list, while an answer of the wrong shape
 * throws LevelFileError.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Services/LevelSharing.h"

using namespace Zarnith;

TEST(LevelSharing, ReadsOnlyTheRowsWhoseIdsAndNamesKeepTheRules)
{
    // Two of six entries remain. The others have a path as id, a character that reverses the text
    // direction in the name, a word as play count, or are no object.
    const std::vector<LevelSharing::Row> rows = LevelSharing::ReadList(R"({"levels": [
        {"id": "0ef942dd6bd53ad14a5c8d76ecf76dd8", "name": "<b>Bold</b>", "author": "Ada", "plays": 3, "best": 70},
        {"id": "1ef942dd6bd53ad14a5c8d76ecf76dd8", "name": "Fresh", "author": "Bob", "plays": 0, "best": null},
        {"id": "../../etc/passwd", "name": "Path", "author": "Eve", "plays": 0, "best": null},
        {"id": "2ef942dd6bd53ad14a5c8d76ecf76dd8", "name": "Turn\u202eed", "author": "Eve", "plays": 0, "best": null},
        {"id": "3ef942dd6bd53ad14a5c8d76ecf76dd8", "name": "Count", "author": "Eve", "plays": "many", "best": null},
        7]})");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "<b>Bold</b>"); // kept as text; the screens show it without markup
    EXPECT_EQ(rows[0].best, 70);
    EXPECT_FALSE(rows[1].best);
    EXPECT_THROW(LevelSharing::ReadList(R"({"levels": 3})"), LevelFileError);
    EXPECT_THROW(LevelSharing::ReadList(std::string(100, '[')), LevelFileError);
}

TEST(LevelSharing, RefusesALevelThatIsNotTheOneAskedFor)
{
    LevelFile level;
    level.name = "Asked";
    level.text = "A0 P B1 P\n";
    const std::string answer = nlohmann::json{{"file", level.Write()}}.dump();
    EXPECT_EQ(LevelSharing::ReadLevel(answer, level.Id()).text, level.text);
    // This id has the right form but belongs to another level, so the comparison of ids must fail.
    EXPECT_THROW(LevelSharing::ReadLevel(answer, std::string(32, 'a')), LevelFileError);
    EXPECT_THROW(LevelSharing::ReadLevel(R"({"file": "{}"})", level.Id()), LevelFileError);
}
