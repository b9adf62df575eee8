/*
 * Reads a recorded run from JSON text, writes one back out, and names the board the run counts
 * for. Parse goes through the document in a fixed order, versions first, and the first rule that
 * does not hold ends the reading with a ReplayError, so a caller gets a complete Replay or none.
 * Encode is the other direction and checks nothing, so whoever fills a Replay must keep the rules
 * Parse demands. Both sides share two conventions: taps are gaps in the file but times from the
 * start in memory, and an optional key is left out of the file when its value is the default.
 */
#include "Replays/Replay.h"

#include <cmath>
#include <limits>

#include "Gameplay/Levels/LevelFile.h"

namespace Zarnith
{
namespace
{
using Json = Replay::Json;

// A day of play: beyond it a time is damage, not a run.
constexpr std::int64_t kLongestRun = 24LL * 3600 * 1000000;
// Limits the "taps" array before memory is reserved for it, and the "pauses" array as well.
constexpr std::size_t kMostTaps = 2000000;

// Being [[noreturn]], it lets the callers go on after a failed check without an else: whatever
// follows a call can count on the rule having held.
[[noreturn]] void Damaged(const std::string& message)
{
    throw ReplayError(ReplayError::Kind::Damaged, "damaged replay: " + message);
}

// The reference points into the document, so it holds only as long as that does. On a value that
// is not an object, find gives end(), so the key is reported as missing. The prefix in `where`
// serves the message and plays no part in the lookup.
const Json& Field(const Json& object, const char* key, const char* where = "")
{
    const auto found = object.find(key);
    if (found == object.end())
        Damaged(std::string("\"") + where + key + "\" is missing");
    return *found;
}

// `longest` counts bytes, not characters, so a name in a multi-byte script reaches the limit with
// fewer letters. It is an upper limit only; where an exact length matters, IsHex checks it
// afterwards.
std::string Text(const Json& object, const char* key, std::size_t longest, const char* where = "")
{
    const Json& value = Field(object, key, where);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > longest)
        Damaged(std::string("\"") + where + key + "\" must be a string of at most " + std::to_string(longest) +
                " bytes");
    return value.get<std::string>();
}

// Both limits are inclusive. `high` must not be negative, since it is cast to unsigned for the
// first comparison.
std::int64_t Integer(const Json& value, std::int64_t low, std::int64_t high, const std::string& what)
{
    // A number written with a fraction or an exponent, such as 5.0, is a floating-point value to
    // the parser and is refused even when it is whole.
    if (!value.is_number_integer())
        Damaged("\"" + what + "\" must be an integer, found " + value.dump());
    // The parser holds non-negative integers as unsigned, and one above the signed range would
    // wrap to a negative number in the get below. Comparing it as unsigned first keeps the message
    // and the range test about the number in the file.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        Damaged("\"" + what + "\" is out of range: " + value.dump());
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high)
        Damaged("\"" + what + "\" is out of range: " + value.dump());
    return number;
}

std::int64_t Time(const Json& value, const std::string& what) { return Integer(value, 0, kLongestRun, what); }

// Upper-case digits are refused, so one value has one spelling and hashes and ids can be compared
// as plain text.
bool IsHex(const std::string& text, std::size_t length)
{
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The level travels whole inside the replay, text and tempo included, so reading it does not
// depend on a level file being present.
Replay::PlayedLevel ReadLevel(const Json& object)
{
    if (!object.is_object())
        Damaged("\"level\" must be an object");
    Replay::PlayedLevel level;
    // Id 0 is allowed and means a player's own level, which Board names by its content instead of
    // its number.
    level.id = static_cast<int>(Integer(Field(object, "id", "level."), 0, std::numeric_limits<std::int32_t>::max(), "level.id"));
    level.text = Text(object, "text", 1 << 20, "level.");
    const Json& seconds = Field(object, "secondsPerInterval", "level.");
    if (!seconds.is_number() || !(seconds.get<double>() > 0.0) || seconds.get<double>() > 60.0)
        Damaged("\"level.secondsPerInterval\" must be a number of seconds above 0, found " + seconds.dump());
    level.secondsPerInterval = seconds.get<float>();
    // A missing "quest" reads the same as a null one. value() throws nlohmann's own error on
    // anything but an object, which the check at the top has ruled out.
    level.quest = object.value("quest", Json());
    if (!level.quest.is_null() && !level.quest.is_object())
        Damaged("\"level.quest\" must be a quest object or null");
    return level;
}
} // namespace

// Rounds to the nearest microsecond rather than cutting off, so a product that lands just below a
// whole number does not lose one: 1.2345678 s becomes 1234568.
std::int64_t Replay::Microseconds(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e6)); }

const char* Replay::ToString(GameplayType mode) { return mode == GameplayType::Survival ? "Survival" : "Level"; }
const char* Replay::ToString(GameplayMode mode) { return mode == GameplayMode::Spiral ? "Spiral" : "Normal"; }

// Compares with the same names Encode writes. A result missing from this list could be written but
// not read back. The Zarnith:: is needed because inside the struct the plain name finds Replay's
// own ToString overloads.
std::optional<GameplayResult> Replay::ResultNamed(std::string_view name)
{
    for (GameplayResult result : {GameplayResult::InProgress, GameplayResult::SurvivalLost, GameplayResult::LevelLost,
                                  GameplayResult::LevelFailed, GameplayResult::LevelCompleted})
        if (name == Zarnith::ToString(result))
            return result;
    return std::nullopt;
}

std::string Replay::Board() const
{
    if (mode == GameplayType::Survival || !level)
        return "survival";
    // From here on `mode` is this suffix and hides the member of the same name, which was tested
    // above.
    const char* mode = gameplayMode == GameplayMode::Spiral ? "-spiral" : "-normal";
    // Every player's level has id 0, so the number cannot tell them apart; the name is derived
    // from the text and the tempo instead, and a change to the level is meant to count on a board
    // of its own.
    if (level->id == 0)
        return "custom-" + LevelFile::IdOf(level->text, level->secondsPerInterval) + mode;
    return "level-" + std::to_string(level->id) + mode;
}

// The order of the checks decides which error a caller sees: the format name, then both versions,
// then the content. A file of another build is thus reported as OtherVersion before fields it may
// lay out differently can be called damaged.
Replay Replay::Parse(std::string_view bytes)
{
    Json document;
    try
    {
        document = Json::parse(bytes);
    }
    catch (const Json::exception& error)
    {
        Damaged(bytes.empty() ? std::string("the file is empty") : std::string("not valid JSON (cut short?): ") + error.what());
    }
    // contains() must come before the subscript, which on this non-const document would add a
    // missing key instead of failing.
    if (!document.is_object() || !document.contains("format") || document["format"] != kFormatName)
        Damaged(std::string("not a replay (its \"format\" is not \"") + kFormatName + "\")");
    const Json& version = Field(document, "version");
    if (!version.is_number_integer())
        Damaged("\"version\" must be an integer");
    if (version.get<std::int64_t>() != kFormatVersion)
        throw ReplayError(ReplayError::Kind::OtherVersion,
                          "replay of another version: file format " + version.dump() + ", this build reads " +
                              std::to_string(kFormatVersion));

    Replay replay;
    replay.simulationVersion =
        static_cast<int>(Integer(Field(document, "simulationVersion"), 0, std::numeric_limits<std::int32_t>::max(), "simulationVersion"));
    // The version must match exactly, older ones included: the same taps may lead to another
    // outcome in another simulation, so the claim could not be compared.
    if (replay.simulationVersion != kSimulationVersion)
        throw ReplayError(ReplayError::Kind::OtherVersion,
                          "replay of another version: simulation " + std::to_string(replay.simulationVersion) +
                              ", this build simulates " + std::to_string(kSimulationVersion));
    replay.runId = Text(document, "runId", 32);
    if (!IsHex(replay.runId, 32))
        Damaged("\"runId\" must be 32 lower-case hexadecimal digits");
    replay.date = Text(document, "date", 32);
    const Json& player = Field(document, "player");
    if (!player.is_object())
        Damaged("\"player\" must be an object");
    replay.playerId = Text(player, "id", 64, "player.");
    replay.playerName = Text(player, "name", 64, "player.");

    const std::string mode = Text(document, "mode", 16);
    if (mode == "Survival")
        replay.mode = GameplayType::Survival;
    else if (mode == "Level")
        replay.mode = GameplayType::Level;
    else
        Damaged("\"mode\" must be \"Level\" or \"Survival\", found \"" + mode + "\"");
    const std::string gameplayMode = Text(document, "gameplayMode", 16);
    if (gameplayMode != "Normal" && gameplayMode != "Spiral")
        Damaged("\"gameplayMode\" must be \"Normal\" or \"Spiral\", found \"" + gameplayMode + "\"");
    replay.gameplayMode = gameplayMode == "Spiral" ? GameplayMode::Spiral : GameplayMode::Normal;
    // The key is required in both modes. Survival has to carry an explicit null, which is what
    // Encode writes when there is no level.
    const Json& level = Field(document, "level");
    if (replay.mode == GameplayType::Level)
        replay.level = ReadLevel(level);
    else if (!level.is_null())
        Damaged("a survival replay has a null \"level\"");
    if (replay.mode == GameplayType::Survival && replay.gameplayMode == GameplayMode::Spiral)
        Damaged("survival has no spiral mode");
    replay.seed = static_cast<std::uint32_t>(Integer(Field(document, "seed"), 0, std::numeric_limits<std::uint32_t>::max(), "seed"));

    // Written only when not 0, so older files read as before.
    if (const auto offset = document.find("inputOffset"); offset != document.end())
    {
        // The unsigned test has to come first here too: 18446744073709551615 would wrap to -1 and
        // pass as a valid offset. The order also keeps get from running on a value that is not a
        // number.
        const bool inRange = offset->is_number_integer() &&
                             !(offset->is_number_unsigned() && offset->get<std::uint64_t>() > kMostInputOffset) &&
                             offset->get<std::int64_t>() >= -kMostInputOffset && offset->get<std::int64_t>() <= kMostInputOffset;
        if (!inRange)
            Damaged("\"inputOffset\" must be whole microseconds from -500000 to 500000 (half a second), found " +
                    offset->dump());
        replay.inputOffset = offset->get<std::int64_t>();
    }

    const Json& settings = Field(document, "settings");
    if (!settings.is_object())
        Damaged("\"settings\" must be an object");
    replay.settingsHash = Text(settings, "hash", 16, "settings.");
    if (!IsHex(replay.settingsHash, 16))
        Damaged("\"settings.hash\" must be 16 lower-case hexadecimal digits");
    replay.settingsValues = Field(settings, "values", "settings.");
    if (!replay.settingsValues.is_object())
        Damaged("\"settings.values\" must be an object of records");
    // Checks the shape down to record -> fields and no further; a field's value may be any JSON
    // value.
    for (const auto& [record, fields] : replay.settingsValues.items())
        if (!fields.is_object())
            Damaged("\"settings.values." + record + "\" must be an object of fields");

    const Json& rate = Field(document, "frameRate");
    if (!rate.is_number() || !(rate.get<double>() >= 1.0) || rate.get<double>() > 1000.0)
        Damaged("\"frameRate\" must be a number from 1 to 1000, found " + rate.dump());
    replay.frameRate = rate.get<double>();

    const Json& taps = Field(document, "taps");
    if (!taps.is_array() || taps.size() > kMostTaps)
        Damaged("\"taps\" must be an array of at most " + std::to_string(kMostTaps) + " gaps");
    // Running sum that turns gaps into times from the start: gaps of 500000, 250000 and 250000
    // give taps at 500000, 750000 and 1000000.
    std::int64_t at = 0;
    replay.taps.reserve(taps.size());
    for (const Json& gap : taps)
    {
        // Time refuses a negative gap, so the taps come out ascending; a gap of 0 puts two taps at
        // the same moment. Testing the sum after each gap keeps it at most two days' worth, far
        // from overflowing.
        at += Time(gap, "taps");
        if (at > kLongestRun)
            Damaged("\"taps\" run past a day of play");
        replay.taps.push_back(at);
    }
    const Json& pauses = Field(document, "pauses");
    if (!pauses.is_array() || pauses.size() > kMostTaps)
        Damaged("\"pauses\" must be an array of [from, to] pairs");
    for (const Json& pause : pauses)
    {
        if (!pause.is_array() || pause.size() != 2)
            Damaged("\"pauses\" must be an array of [from, to] pairs, found " + pause.dump());
        Pause interval{Time(pause[0], "pauses"), Time(pause[1], "pauses")};
        // Unlike taps, pauses are stored as times from the start. They may touch or be empty but
        // not overlap: after [1000, 2000], a pause from 2000 is accepted and one from 1999 is not.
        if (interval.to < interval.from || (!replay.pauses.empty() && interval.from < replay.pauses.back().to))
            Damaged("\"pauses\" must be ascending intervals");
        replay.pauses.push_back(interval);
    }
    // Written only for a run given up, so older files read as before.
    if (const auto abandoned = document.find("abandoned"); abandoned != document.end())
        replay.abandonedAt = Time(*abandoned, "abandoned");
    const Json& answers = Field(document, "continue");
    if (!answers.is_array() || answers.size() > 1000)
        Damaged("\"continue\" must be an array of answers");
    for (const Json& answer : answers)
    {
        if (!answer.is_object())
            Damaged("\"continue\" answers are objects {\"answer\", \"at\"}, found " + answer.dump());
        const std::string name = Text(answer, "answer", 16, "continue.");
        if (name != "Continue" && name != "Cancel")
            Damaged("\"continue\" answers are \"Continue\" or \"Cancel\", found \"" + name + "\"");
        // An answer starts out with the video outcome Finished, the default of Answer, and keeps
        // it when the file names no video.
        Answer entry{name == "Continue" ? RestartAction::Continue : RestartAction::Cancel, Time(Field(answer, "at", "continue."), "continue.at")};
        // Written only for a video that did not buy the continue, so older files read as before.
        if (const auto video = answer.find("video"); video != answer.end())
        {
            // The string test guards get_ref, which throws nlohmann's own error, not a
            // ReplayError, on another type.
            const std::optional<Ads::ShowResult> outcome =
                video->is_string() ? Ads::ShowResultNamed(video->get_ref<const std::string&>()) : std::nullopt;
            if (entry.action != RestartAction::Continue || !outcome)
                Damaged("\"continue.video\" is \"Finished\", \"Skipped\" or \"Failed\" on a \"Continue\" answer, found " +
                        answer.dump());
            entry.video = *outcome;
        }
        // Two answers at the same moment are accepted; only a step back in time is refused.
        if (!replay.answers.empty() && entry.at < replay.answers.back().at)
            Damaged("\"continue\" answers must be in time order");
        replay.answers.push_back(entry);
    }

    const Json& claimed = Field(document, "claimed");
    if (!claimed.is_object())
        Damaged("\"claimed\" must be an object");
    const std::string result = Text(claimed, "result", 32, "claimed.");
    const std::optional<GameplayResult> named = ResultNamed(result);
    if (!named)
        Damaged("\"claimed.result\" is not a result: \"" + result + "\"");
    replay.claim.result = *named;
    replay.claim.score = Integer(Field(claimed, "score", "claimed."), 0, std::numeric_limits<std::int32_t>::max(), "claimed.score");
    replay.claim.endTime = Time(Field(claimed, "endTime", "claimed."), "claimed.endTime");
    replay.claim.stateHash = Text(claimed, "stateHash", 16, "claimed.");
    if (!IsHex(replay.claim.stateHash, 16))
        Damaged("\"claimed.stateHash\" must be 16 lower-case hexadecimal digits");
    // The taps are ascending, so testing the last one covers them all.
    if (!replay.taps.empty() && replay.taps.back() > replay.claim.endTime)
        Damaged("a tap comes after the end of the run");
    // The moment is stored twice, and the two must agree to the microsecond; whoever records a run
    // given up has to set both from the same value.
    if (replay.abandonedAt && *replay.abandonedAt != replay.claim.endTime)
        Damaged("a run given up ends where it was given up: \"abandoned\" must equal \"claimed.endTime\"");
    return replay;
}

// Writes what Parse reads, with the keys in the order they are added here, as ordered_json keeps
// it. The taps must be ascending: a step back would give a negative gap, which Parse refuses.
std::string Replay::Encode() const
{
    Json taps = Json::array();
    // Starting from 0 makes the first gap the time of the first tap itself.
    std::int64_t previous = 0;
    for (std::int64_t tap : this->taps)
    {
        taps.push_back(tap - previous);
        previous = tap;
    }
    Json pauseList = Json::array();
    for (const Pause& pause : pauses)
        pauseList.push_back(Json::array({pause.from, pause.to}));
    Json answerList = Json::array();
    for (const Answer& answer : answers)
    {
        Json entry{{"answer", answer.action == RestartAction::Continue ? "Continue" : "Cancel"}, {"at", answer.at}};
        // The outcome is left out when it is Finished, and Parse puts that default back. On a
        // Cancel it is left out whatever it holds, because Parse refuses a video there.
        if (answer.action == RestartAction::Continue && answer.video != Ads::ShowResult::Finished)
            entry["video"] = Ads::ToString(answer.video);
        answerList.push_back(std::move(entry));
    }
    // Stays null without a level, as Parse requires of a survival run.
    Json levelObject;
    if (level)
        levelObject = Json{{"id", level->id},
                           {"text", level->text},
                           {"secondsPerInterval", level->secondsPerInterval},
                           {"quest", level->quest}};
    Json document{{"format", kFormatName},
                        {"version", kFormatVersion},
                        {"simulationVersion", simulationVersion},
                        {"runId", runId},
                        {"date", date},
                        {"player", Json{{"id", playerId}, {"name", playerName}}},
                        {"mode", ToString(mode)},
                        {"gameplayMode", ToString(gameplayMode)},
                        {"level", levelObject},
                        {"seed", seed},
                        {"settings", Json{{"hash", settingsHash}, {"values", settingsValues}}},
                        {"frameRate", frameRate},
                        {"taps", taps},
                        {"pauses", pauseList},
                        {"continue", answerList},
                        {"claimed", Json{{"result", Zarnith::ToString(claim.result)},
                                         {"score", claim.score},
                                         {"endTime", claim.endTime},
                                         {"stateHash", claim.stateHash}}}};
    // The optional keys land at the end of the object; Parse looks them up by name, so their place
    // does not matter.
    if (inputOffset != 0)
        document.emplace("inputOffset", inputOffset);
    if (abandonedAt)
        document.emplace("abandoned", *abandonedAt);
    // Without an indent the document is one line, as line breaks inside strings are escaped.
    return document.dump() + "\n";
}
} // namespace Zarnith
