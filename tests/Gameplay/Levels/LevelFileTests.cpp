/*
 * Covers level files as a round trip, as input to refuse, and as names measured in characters.
 * Parsing brings the move text into the form the game writes, and the id is computed from that
 * text and the interval length. Bad input surfaces as a LevelFileError whose message tells the
 * reason.
 */
#include <gtest/gtest.h>

#include "Gameplay/Levels/LevelFile.h"

using namespace Zarnith;

TEST(LevelFile, WritesAndReadsBackWithTheTextAsTheGameWritesIt)
{
    LevelFile level;
    // Quotes, markup and a non-ASCII letter must all survive the escaping in the file unchanged.
    level.name = "Über \"quoted\" <b>name</b>";
    level.secondsPerInterval = 0.35f;
    // Repeated spaces and the blank line vanish on reading, and the moves are laid out again four
    // to a line.
    level.text = "A1   P BC0 D1 A0\n\nB1";
    const LevelFile read = LevelFile::Parse(level.Write());
    EXPECT_EQ(read.name, level.name);
    EXPECT_FLOAT_EQ(read.secondsPerInterval, 0.35f);
    EXPECT_EQ(read.text, "A1 P BC0 D1\nA0 B1\n");
    EXPECT_FALSE(read.author);
    // The id follows what is played, never how it is written or what it is called.
    LevelFile renamed = read;
    renamed.name = "Other";
    renamed.author = "Someone";
    EXPECT_EQ(renamed.Id(), LevelFile::IdOf("A1 P BC0 D1\nA0 B1\n", 0.35f));
    EXPECT_TRUE(LevelFile::IsId(read.Id()));
    // A change of 0.01 in the interval, or of a single move in the line below, must lead to a
    // different id.
    EXPECT_NE(read.Id(), LevelFile::IdOf(read.text, 0.36f));
    EXPECT_NE(read.Id(), LevelFile::IdOf("A1 P BC0 D1\nA0 B0\n", 0.35f));
}

TEST(LevelFile, RefusesWhatCannotBeReadOrBreaksTheRules)
{
    // Adds a valid header, so that a case gets past the format and version checks and fails on the
    // field it is about.
    const auto file = [](const std::string& fields) {
        return R"({"format": "zarnith-level", "version": 1, )" + fields + "}";
    };
    const std::string text = R"("secondsPerInterval": 0.5, "text": "A1 P")";
    // At the longest interval of 10 seconds, 61 pauses last 610 seconds, just over the limit of
    // 600.
    std::string sixtyOnePauses;
    for (int i = 0; i < 61; ++i)
        sixtyOnePauses += "P ";
    const struct
    {
        std::string bytes;
        // Only a fragment of the expected message, searched for anywhere in the text, so the
        // wording around it may change.
        const char* message;
    } cases[] = {
        {"not json", "not JSON"},
        {"[1, 2]", "not a level file"},
        {R"({"format": "zarnith-replay"})", "not a level file"},
        {R"({"format": "zarnith-level", "version": 2})", "another version"},
        {file(R"("name": 7, )" + text), "\"name\" must be text"},
        {file(R"("name": "", )" + text), "\"name\" is empty"},
        {file(R"("name": " padded", )" + text), "starts or ends with a space"},
        {file(R"("name": "line\nbreak", )" + text), "control or direction character"},
        {file(R"("name": "evil\u202Eeman", )" + text), "control or direction character"},
        {file("\"name\": \"\xC0\xAF\", " + text), "ill-formed UTF-8"},
        {file(R"("name": "ok", "author": "", )" + text), "\"author\" is empty"},
        {file(R"("name": "ok", "secondsPerInterval": "fast", "text": "A1")"), "must be a number"},
        {file(R"("name": "ok", "secondsPerInterval": 0.01, "text": "A1")"), "from 0.05 to 10"},
        {file(R"("name": "ok", "secondsPerInterval": 0.5, "text": 3)"), "\"text\" must be text"},
        {file(R"("name": "ok", "secondsPerInterval": 0.5, "text": "A1 Q2")"), "Unknown move Q2"},
        {file(R"("name": "ok", "secondsPerInterval": 0.5, "text": "")"), "has no moves"},
        {file(R"("name": "ok", "secondsPerInterval": 0.5, "text": "P A1A0")"), "cannot be played: move 2 sends two from corner A"},
        {file(R"("name": "ok", "secondsPerInterval": 10, "text": ")" + sixtyOnePauses + "\""), "longer than 600 seconds"},
        {std::string(LevelFile::kMostBytes + 1, ' '), "bytes"},
    };
    for (const auto& c : cases)
    {
        try
        {
            LevelFile::Parse(c.bytes);
            // Reached only when Parse accepts the input. An exception of another type is not
            // caught below and fails the test too.
            ADD_FAILURE() << "read: " << c.bytes;
        }
        catch (const LevelFileError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what() << " / " << c.message;
        }
    }
}

TEST(LevelFile, NamesCountCharactersNotBytes)
{
    EXPECT_EQ(LevelFile::NameProblem(std::string(32, 'a')), "");
    EXPECT_NE(LevelFile::NameProblem(std::string(33, 'a')), "");
    std::string wide;
    for (int i = 0; i < 32; ++i)
        wide += "\xE6\x98\x9F"; // a three-byte character
    // These 32 characters take 96 bytes and still pass, while one more character is refused. A
    // limit counted in bytes would refuse both.
    EXPECT_EQ(LevelFile::NameProblem(wide), "");
    EXPECT_NE(LevelFile::NameProblem(wide + "\xE6\x98\x9F"), "");
    EXPECT_EQ(LevelFile::NameProblem("\xE6\x98"), "is not valid UTF-8"); // cut short
    EXPECT_EQ(LevelFile::NameProblem("\xC0\xAF"), "is not valid UTF-8");     // an overlong '/'
    EXPECT_EQ(LevelFile::NameProblem("\xED\xA0\x80"), "is not valid UTF-8"); // a lone surrogate
}
