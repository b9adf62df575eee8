/*
 * Pins down the JSON text of a replay: what Encode writes, what Parse restores from it, and the
 * kind and reason of the error Parse throws for a bad text. Both tests start from one valid
 * sample, and most refusals are that sample with a single top-level field swapped, so the expected
 * message can be traced to that field. Everything happens in memory, with no file involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "Replays/Replay.h"

using namespace Zarnith;
using Json = Replay::Json;

namespace
{
// The values have to agree with each other, or Parse would refuse the unaltered sample: the last
// tap, 3483333, and the pause both come before the claimed end at 23050000.
Replay Sample()
{
    Replay replay;
    replay.runId = std::string(32, 'a');
    replay.date = "2026-12-25T14:50:00Z";
    replay.playerId = "p1";
    replay.playerName = "Ada";
    replay.mode = GameplayType::Level;
    replay.gameplayMode = GameplayMode::Spiral;
    replay.level = Replay::PlayedLevel{3, "A0 B1\n", 0.58f, Json{{"Kind", "QuantityQuest"}}};
    // Above 2147483647 but below 4294967296, so a seed squeezed through a signed 32-bit integer
    // would not come back the same.
    replay.seed = 4000000000u;
    replay.inputOffset = -45000;
    replay.settingsHash = "0123456789abcdef";
    replay.settingsValues = Json{{"ScoreSystem", {{"MaxCombo", 4}}}};
    // Two taps at the same time are valid. Written as gaps these become 150000, 1750000 - 150000 =
    // 1600000, 0, and 3483333 - 1750000 = 1733333.
    replay.taps = {150000, 1750000, 1750000, 3483333};
    replay.pauses = {{2000000, 2500000}};
    // The second answer leaves its video at the default, which the first test expects to be
    // Finished and absent from the text.
    replay.answers = {{RestartAction::Continue, 2900000, Ads::ShowResult::Skipped}, {RestartAction::Continue, 3000000}};
    replay.claim = {GameplayResult::LevelCompleted, 70, 23050000, "fedcba9876543210"};
    return replay;
}

// The sample's text with one field of the document replaced.
std::string With(const char* key, const Json& value)
{
    // Assigning by key overwrites a field the sample has and adds one it lacks, such as
    // "abandoned". A null value stays in the document as null; it does not remove the field.
    Json document = Json::parse(Sample().Encode());
    document[key] = value;
    return document.dump();
}
} // namespace

TEST(ReplayFormat, EncodesAndReadsBackEveryField)
{
    const Replay sample = Sample();
    const std::string text = sample.Encode();
    const Replay read = Replay::Parse(text);
    // Encoding the parsed replay again compares all the written fields at once. A field that
    // Encode left out would slip through, so single values are also checked against the sample.
    EXPECT_EQ(read.Encode(), text);
    EXPECT_EQ(read.taps, sample.taps);
    // Exact equality is meant here: the decimal text has to give back the very same float, or the
    // replayed timing could differ from the run.
    EXPECT_EQ(read.level->secondsPerInterval, 0.58f);
    EXPECT_EQ(read.seed, 4000000000u);
    EXPECT_EQ(read.claim.result, GameplayResult::LevelCompleted);
    // The board name joins the level number and the gameplay mode: 3 and Spiral here.
    EXPECT_EQ(read.Board(), "level-3-spiral");
    // Taps travel as gaps from the one before: small numbers for a short file.
    EXPECT_EQ(Json::parse(text)["taps"], Json::parse("[150000, 1600000, 0, 1733333]"));
    // A video is written only where it did not buy the continue, so a file without one reads as
    // files did before videos were kept.
    EXPECT_EQ(Json::parse(text)["continue"],
              Json::parse(R"([{"answer": "Continue", "at": 2900000, "video": "Skipped"}, {"answer": "Continue", "at": 3000000}])"));
    EXPECT_EQ(read.answers[0].video, Ads::ShowResult::Skipped);
    EXPECT_EQ(read.answers[1].video, Ads::ShowResult::Finished);
    EXPECT_EQ(read.inputOffset, -45000);
    // No offset is no field: a file without one reads as files did before offsets were kept.
    Replay onTime = sample;
    onTime.inputOffset = 0;
    EXPECT_FALSE(Json::parse(onTime.Encode()).contains("inputOffset"));
    Json older = Json::parse(text);
    // The text held -45000 until this point, so reading 0 afterwards can only come from the
    // default.
    older.erase("inputOffset");
    EXPECT_EQ(Replay::Parse(older.dump()).inputOffset, 0);
    // Only a run given up says when: the others read and write as before.
    EXPECT_FALSE(read.abandonedAt.has_value());
    EXPECT_FALSE(Json::parse(text).contains("abandoned"));
    Replay givenUp = sample;
    // Parse accepts this time only when it equals the claimed end; the next test has 23000000
    // refused against 23050000.
    givenUp.abandonedAt = sample.claim.endTime;
    EXPECT_EQ(Replay::Parse(givenUp.Encode()).abandonedAt, sample.claim.endTime);
}

TEST(ReplayFormat, DamagedFilesAndOtherVersionsAreRefusedWithTheReason)
{
    const std::string good = Sample().Encode();
    // Several rows sit one step past a limit: a tap at 23050001 against the end at 23050000, a
    // seed of 4294967296 against the 32-bit maximum of 4294967295, an offset of 500001 against
    // 500000. The offset 18446744073709551615 would turn into -1 if converted to a signed 64-bit
    // integer and so pass the range check, which is why it has a row.
    const struct
    {
        std::string text;
        ReplayError::Kind kind;
        const char* message;
    } cases[] = {
        {"", ReplayError::Kind::Damaged, "the file is empty"},
        {good.substr(0, good.size() / 2), ReplayError::Kind::Damaged, "cut short"},
        {"[1, 2]", ReplayError::Kind::Damaged, "not a replay"},
        {With("format", "zarnith-save"), ReplayError::Kind::Damaged, "not a replay"},
        {With("format", nullptr), ReplayError::Kind::Damaged, "not a replay"},
        {With("version", 2), ReplayError::Kind::OtherVersion, "file format 2"},
        {With("simulationVersion", 99), ReplayError::Kind::OtherVersion, "simulation 99"},
        {With("taps", Json::parse("[100, -5]")), ReplayError::Kind::Damaged, "\"taps\" is out of range"},
        {With("taps", Json::parse("[1.5]")), ReplayError::Kind::Damaged, "\"taps\" must be an integer"},
        {With("taps", Json::parse("[99000000000]")), ReplayError::Kind::Damaged, "out of range"},
        {With("taps", Json::parse("[23050001]")), ReplayError::Kind::Damaged, "a tap comes after the end"},
        {With("seed", 4294967296LL), ReplayError::Kind::Damaged, "\"seed\" is out of range"},
        {With("mode", "Arcade"), ReplayError::Kind::Damaged, "\"mode\" must be"},
        {With("level", nullptr), ReplayError::Kind::Damaged, "\"level\" must be an object"},
        {With("runId", "xyz"), ReplayError::Kind::Damaged, "\"runId\""},
        {With("pauses", Json::parse("[[5, 1]]")), ReplayError::Kind::Damaged, "ascending intervals"},
        {With("continue", Json::parse("[{\"answer\": \"Maybe\", \"at\": 1}]")), ReplayError::Kind::Damaged, "\"Continue\" or \"Cancel\""},
        {With("continue", Json::parse(R"([{"answer": "Continue", "at": 1, "video": "Paused"}])")), ReplayError::Kind::Damaged,
         "\"continue.video\""},
        {With("continue", Json::parse(R"([{"answer": "Cancel", "at": 1, "video": "Skipped"}])")), ReplayError::Kind::Damaged,
         "on a \"Continue\" answer"},
        {With("claimed", Json{{"result", "Won"}, {"score", 1}, {"endTime", 1}, {"stateHash", "0000000000000000"}}),
         ReplayError::Kind::Damaged, "not a result"},
        {With("frameRate", 0), ReplayError::Kind::Damaged, "\"frameRate\""},
        {With("inputOffset", 500001), ReplayError::Kind::Damaged, "\"inputOffset\" must be whole microseconds from -500000 to 500000"},
        {With("inputOffset", -600000), ReplayError::Kind::Damaged, "\"inputOffset\" must be"},
        {With("inputOffset", 0.03), ReplayError::Kind::Damaged, "\"inputOffset\" must be"},
        {With("inputOffset", 18446744073709551615ULL), ReplayError::Kind::Damaged, "\"inputOffset\" must be"},
        {With("abandoned", 23000000), ReplayError::Kind::Damaged, "must equal \"claimed.endTime\""},
        {With("abandoned", -1), ReplayError::Kind::Damaged, "\"abandoned\" is out of range"},
        {With("abandoned", "soon"), ReplayError::Kind::Damaged, "\"abandoned\" must be an integer"},
    };
    for (const auto& c : cases)
    {
        // Caught by hand because the kind and the message are checked as well as the type. A text
        // that is accepted is recorded as a failure without ending the loop, so the remaining rows
        // still run.
        try
        {
            Replay::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 80);
        }
        catch (const ReplayError& error)
        {
            EXPECT_EQ(error.GetKind(), c.kind) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}
