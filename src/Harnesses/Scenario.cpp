/*
 * Turns the JSON text of a scenario into a checked Scenario and merges its overrides into the
 * shipped settings. Parse refuses unknown fields first, then reads the mode, which decides what
 * else may be present, and passes nested objects to the Read helpers; these fetch fields through
 * Require and Optional. A violated rule ends in Fail, which throws ScenarioError. What can only be
 * judged against the shipped settings, such as record names and level ids, waits for SettingsText.
 */
#include "Harnesses/Scenario.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Net/DaytimeClient.h"
#include "Platform/Net/Endpoint.h"
#include "Services/DateTimeHelper.h"

namespace Zarnith
{
namespace
{
using Json = Scenario::Json;

// Does not return, which is why the checks below can go on to use a value without an else branch.
[[noreturn]] void Fail(const std::string& message) { throw ScenarioError("invalid scenario: " + message); }

// Takes the type test as a pointer to one of Json's own predicates. The result refers into the
// object passed in, so it must not outlive that object.
const Json& Require(const Json& object, const char* key, bool (Json::*is)() const, const char* what)
{
    const auto found = object.find(key);
    if (found == object.end())
        Fail(std::string("\"") + key + "\" is missing");
    if (!((*found).*is)())
        Fail(std::string("\"") + key + "\" must be " + what + ", found " + found->dump());
    return *found;
}

// Only an absent field gives null. A field that is there with the wrong type fails, and so does an
// explicit JSON null when a number or string is expected.
const Json* Optional(const Json& object, const char* key, bool (Json::*is)() const, const char* what)
{
    if (!object.contains(key))
        return nullptr;
    return &Require(object, key, is, what);
}

// Without this a misspelt field would be skipped silently and the run would use the default. The
// last argument ends the message and is empty for the top level.
void RejectUnknown(const Json& object, std::initializer_list<const char*> known, const std::string& where)
{
    for (const auto& item : object.items())
    {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
            Fail("unknown field \"" + key + "\"" + where);
    }
}

// Fields that are absent leave the scenario's defaults untouched.
void ReadOnline(const Json& document, Scenario& scenario)
{
    if (const Json* server = Optional(document, "leaderboardServer", &Json::is_string, "an \"http://host:port\" string"))
    {
        if (server->get<std::string>().rfind("http://", 0) != 0)
            Fail("\"leaderboardServer\" must start with http://, found " + server->dump());
        scenario.leaderboardServer = server->get<std::string>();
    }
    if (const Json* servers = Optional(document, "timeServers", &Json::is_array, "an array of \"host:port\" strings"))
        for (const Json& server : *servers)
        {
            if (!server.is_string())
                Fail("\"timeServers\" must hold \"host:port\" strings, found " + server.dump());
            // Parsed only to refuse a bad entry while the file is read; the scenario keeps the
            // text as it was written.
            const auto endpoint = Moltrask::Net::Endpoint::Parse(server.get<std::string>(), Moltrask::Net::DaytimeClient::kPort);
            if (endpoint.HasError())
                Fail("\"timeServers\": " + endpoint.Error());
            scenario.timeServers.push_back(server.get<std::string>());
        }
    if (const Json* offline = Optional(document, "offline", &Json::is_boolean, "true or false"))
        scenario.offline = offline->get<bool>();
    if (const Json* signIn = Optional(document, "signIn", &Json::is_string, "\"Succeed\" or \"Fail\""))
    {
        if (*signIn != "Succeed" && *signIn != "Fail")
            Fail("\"signIn\" must be \"Succeed\" or \"Fail\", found " + signIn->dump());
        scenario.signIn = signIn->get<std::string>();
    }
    if (const Json* delay = Optional(document, "signInDelay", &Json::is_number, "a number of seconds"))
    {
        // Both ends are allowed: 0 and 60 pass, 60.5 does not.
        if (delay->get<double>() < 0.0 || delay->get<double>() > 60.0)
            Fail("\"signInDelay\" must lie between 0 and 60 seconds, found " + delay->dump());
        scenario.signInDelay = delay->get<double>();
    }
    if (const Json* now = Optional(document, "now", &Json::is_string, "an ISO 8601 date in UTC"))
    {
        const Moltrask::Maybe<DateTime> date = DateTimeHelper::ParseIsoUtc(now->get<std::string>());
        if (date.HasError())
            Fail("\"now\": " + date.Error());
        // Kept as Unix milliseconds, the form in which OnlineRecorder pins the wall clock.
        scenario.nowMillis = DateTimeHelper::GetUnixTimestampMillisecondsFromDateTime(date.Value());
    }
}

// The caller must have checked that the value is a number, since get throws Json's own exception
// for other types rather than a ScenarioError. The key is only used in the message.
double NumberIn(const Json& value, const char* key, Engine::Range range)
{
    const double number = value.get<double>();
    if (!range.Contains(number))
        Fail(Engine::Debug::Format("\"{0}\" must lie between {1} and {2}, found {3}", key, range.minimum, range.maximum,
                                   value.dump()));
    return number;
}

bool IsSeconds(const Json& value)
{
    // The type test has to come first: get<double> would throw on a string or an object.
    return value.is_number() && value.get<double>() >= 0.0 && std::isfinite(value.get<double>());
}

// "Continue", "Cancel", or {"answer": one of them, "at": seconds, "video": outcome} for an answer
// at a given time.
InputScript::Answer ReadAnswer(const Json& entry)
{
    // The short and the long form meet here. An object without "answer" stands for itself, equals
    // neither name and is refused below. The contains test is needed because a const Json must not
    // be indexed with a key it lacks.
    const Json& name = entry.is_object() && entry.contains("answer") ? entry["answer"] : entry;
    // "Cancel" assigns nothing below, so it relies on the action a default-built Answer has.
    InputScript::Answer answer;
    if (name == "Continue")
        answer.action = RestartAction::Continue;
    else if (name != "Cancel")
        Fail("\"continue\" answers are \"Continue\" or \"Cancel\", found " + entry.dump());
    if (entry.is_object())
    {
        RejectUnknown(entry, {"answer", "at", "video"}, " in a \"continue\" answer");
        if (entry.contains("at"))
        {
            if (!IsSeconds(entry["at"]))
                Fail("\"continue\" answer times are non-negative seconds, found " + entry["at"].dump());
            answer.at = entry["at"].get<double>();
        }
        // A replay's form: the video's outcome as it was recorded, so no video is shown.
        if (entry.contains("video"))
        {
            // A value that is not a string becomes an empty optional, so the one check that
            // follows refuses it, an unknown outcome name and a video on a "Cancel" alike.
            answer.video = entry["video"].is_string() ? Ads::ShowResultNamed(entry["video"].get<std::string>()) : std::nullopt;
            if (answer.action != RestartAction::Continue || !answer.video)
                Fail("\"continue\" answers' \"video\" is \"Finished\", \"Skipped\" or \"Failed\" on a \"Continue\", found " +
                     entry.dump());
        }
    }
    return answer;
}

// A level file as the composers write it, read by the level tools' own reader.
std::string ReadLevelFile(const std::string& path)
{
    const std::optional<std::string> text = Engine::FileSystem::Default().ReadAll(path);
    if (!text)
        Fail("\"level.file\" " + path + " cannot be read");
    try
    {
        // Read and written out again, so the scenario holds the text in LevelToString's form and
        // not as the file had it. The round trip also shows a file that is not a level before the
        // run begins.
        return LevelUtility::LevelToString(LevelUtility::LevelFromString(*text));
    }
    catch (const std::exception& e)
    {
        Fail("\"level.file\" " + path + " is not a level: " + e.what());
    }
}

// Either "file" or "text" supplies the level. When "file" is present "text" is not read; when it
// is absent "text" is required.
Scenario::CustomLevel ReadLevel(const Json& object)
{
    RejectUnknown(object, {"text", "file", "secondsPerInterval", "quest", "id"}, " in \"level\"");
    Scenario::CustomLevel level;
    if (const Json* file = Optional(object, "file", &Json::is_string, "a string"))
        level.text = ReadLevelFile(file->get<std::string>());
    else
        level.text = Require(object, "text", &Json::is_string, "a string").get<std::string>();
    if (const Json* seconds = Optional(object, "secondsPerInterval", &Json::is_number, "a number"))
        level.secondsPerInterval = static_cast<float>(NumberIn(*seconds, "level.secondsPerInterval", Level::kSecondsPerIntervalRange));
    // Checked by hand because null is a valid quest here, and Optional accepts a single type.
    if (object.contains("quest"))
    {
        level.quest = object.at("quest");
        if (!level.quest.is_null() && !level.quest.is_object())
            Fail("\"level.quest\" must be a quest object or null, found " + level.quest.dump());
    }
    if (const Json* id = Optional(object, "id", &Json::is_number_integer, "an integer"))
    {
        // Read in 64 bits so that an id too large for an int is refused instead of cut down:
        // 2147483648 fails here. Zero is allowed, unlike for "levelId".
        const auto value = id->get<std::int64_t>();
        if (value < 0 || value > std::numeric_limits<std::int32_t>::max())
            Fail("\"level.id\" must be a non-negative 32-bit integer, found " + id->dump());
        level.id = static_cast<int>(value);
    }
    return level;
}

PracticeRequest ReadPractice(const Json& entry, const Scenario& scenario)
{
    // Relies on the mode having been read already, so Parse may call this only after that.
    if (scenario.mode != GameplayType::Level || scenario.game)
        Fail("\"practice\" goes with \"mode\": \"Level\"");
    RejectUnknown(entry, {"from", "to", "speed", "noFail", "loop"}, " in \"practice\"");
    PracticeRequest request;
    // Up to one day.
    constexpr Engine::Range kSeconds{0, 86400};
    if (const Json* from = Optional(entry, "from", &Json::is_number, "a number of seconds"))
        request.from = NumberIn(*from, "practice.from", kSeconds);
    if (const Json* to = Optional(entry, "to", &Json::is_number, "a number of seconds"))
    {
        // Compared with "from", which must therefore be read first. Equal times fail too: from 30
        // to 30 would leave nothing to play.
        request.to = NumberIn(*to, "practice.to", kSeconds);
        if (*request.to <= request.from)
            Fail("\"practice.to\" must lie after \"practice.from\", found " + to->dump());
    }
    if (const Json* speed = Optional(entry, "speed", &Json::is_number, "a number"))
        request.speed = NumberIn(*speed, "practice.speed", PracticeRequest::kSpeedRange);
    if (const Json* noFail = Optional(entry, "noFail", &Json::is_boolean, "true or false"))
        request.noFail = noFail->get<bool>();
    if (const Json* loop = Optional(entry, "loop", &Json::is_boolean, "true or false"))
        request.loop = loop->get<bool>();
    return request;
}

// The previous argument is the time of the action before this one, or 0 for the first. Equal times
// are accepted, so several actions can share one moment.
Scenario::Action ReadAction(const Json& entry, double previous)
{
    if (!entry.is_object())
        Fail("\"actions\" must hold objects, found " + entry.dump());
    RejectUnknown(entry, {"time", "press", "back", "tap", "key", "gamepad", "window", "hold"}, " in \"actions\"");
    Scenario::Action action;
    action.time = Require(entry, "time", &Json::is_number, "a number of seconds").get<double>();
    // Written as a negated comparison so that a NaN would fail as well.
    if (!(action.time >= 0.0) || !std::isfinite(action.time))
        Fail("\"actions\" times must be non-negative seconds, found " + entry.at("time").dump());
    if (action.time < previous)
        Fail("\"actions\" must be in time order, found " + entry.dump());
    // Counts which fields are present, whatever their values: "press" together with "key" makes 2
    // and is refused, and so is an action with a time alone, which makes 0.
    const int kinds = int(entry.contains("press")) + int(entry.contains("back")) + int(entry.contains("tap")) +
                      int(entry.contains("key")) + int(entry.contains("gamepad")) + int(entry.contains("window"));
    if (kinds != 1)
        Fail("each action has exactly one of \"press\", \"back\", \"tap\", \"key\", \"gamepad\" and \"window\", "
             "found " + entry.dump());
    if (const Json* hold = Optional(entry, "hold", &Json::is_number, "a number of seconds"))
    {
        // Only keys and pad buttons can be held down for a time.
        if (!entry.contains("key") && !entry.contains("gamepad"))
            Fail("\"hold\" goes with a \"key\" or a \"gamepad\" action, found " + entry.dump());
        action.hold = NumberIn(*hold, "hold", Scenario::kHoldRange);
    }
    if (const Json* press = Optional(entry, "press", &Json::is_string, "a button name"))
    {
        action.kind = Scenario::Action::Kind::Press;
        action.name = press->get<std::string>();
    }
    else if (const Json* key = Optional(entry, "key", &Json::is_string, "a key name"))
    {
        action.kind = Scenario::Action::Kind::Key;
        action.name = key->get<std::string>();
        // Looked up now so that a misspelt key stops the file from loading and not the run halfway
        // through.
        const std::optional<Engine::KeyCode> code = Scenario::KeyOfName(action.name);
        if (!code)
            Fail("\"key\" names no key this game reads, found \"" + action.name + "\"");
        action.key = *code;
    }
    else if (const Json* pad = Optional(entry, "gamepad", &Json::is_string, "a pad button name"))
    {
        action.kind = Scenario::Action::Kind::Gamepad;
        action.name = pad->get<std::string>();
        // Tested before the button lookup, because "disconnect" is an event of the pad itself. It
        // replaces the kind set above and leaves the button at its default.
        if (action.name == "disconnect")
            action.kind = Scenario::Action::Kind::GamepadDisconnect;
        else if (const std::optional<Engine::GamepadButton> button = Engine::Gamepad::ButtonOfName(action.name))
            action.button = *button;
        else
            Fail("\"gamepad\" names no pad button (nor \"disconnect\"), found \"" + action.name + "\"");
    }
    else if (const Json* window = Optional(entry, "window", &Json::is_string, "\"focusLost\" or \"focusGained\""))
    {
        action.name = window->get<std::string>();
        if (action.name != "focusLost" && action.name != "focusGained")
            Fail("\"window\" must be \"focusLost\" or \"focusGained\", found \"" + action.name + "\"");
        // The names were checked just above, so whatever is not "focusLost" is "focusGained" here.
        action.kind = action.name == "focusLost" ? Scenario::Action::Kind::FocusLost : Scenario::Action::Kind::FocusGained;
    }
    else
    {
        // Exactly one kind is present and the others are ruled out, so this is "back" or "tap".
        const char* field = entry.contains("back") ? "back" : "tap";
        // Only a literal true counts. A "tap" of false was counted as a kind above and is refused
        // here rather than ignored.
        if (entry.at(field) != true)
            Fail(std::string("\"") + field + "\" must be true, found " + entry.at(field).dump());
        action.kind = entry.contains("back") ? Scenario::Action::Kind::Back : Scenario::Action::Kind::Tap;
    }
    return action;
}
} // namespace

// Names are case-sensitive: "Space" and "A" are found, "space" and "a" are not. The caller decides
// what an unknown name means.
std::optional<Engine::KeyCode> Scenario::KeyOfName(std::string_view name)
{
    using Engine::KeyCode;
    static const std::pair<std::string_view, KeyCode> kNamed[] = {
        {"Space", KeyCode::Space}, {"Return", KeyCode::Return}, {"Enter", KeyCode::Return},
        {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
        {"Left", KeyCode::Left}, {"Right", KeyCode::Right}, {"Up", KeyCode::Up}, {"Down", KeyCode::Down},
        {"Pause", KeyCode::Pause}};
    for (const auto& [named, code] : kNamed)
        if (named == name)
            return code;
    // Needs the letter codes to follow each other in the enum: "C" is A plus 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    // The function keys must be consecutive as well: "F5" gives F1 + 5 - 1, four codes after F1.
    // "F13" and "F05" match nothing.
    for (int number = 1; number <= 12; ++number)
        if (name == "F" + std::to_string(number))
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
    return std::nullopt;
}

Scenario Scenario::Parse(std::string_view text)
{
    // The limits are checked on the raw text, before any document is built from it. An empty
    // answer means that the text is within them.
    if (const std::string excess = kLimits.Check(text); !excess.empty())
        Fail("the file is " + excess);
    Json document;
    try
    {
        document = Json::parse(text);
    }
    catch (const Json::exception& error) // syntax, and numbers too large for a double
    {
        Fail(std::string("not valid JSON: ") + error.what());
    }
    if (!document.is_object())
        Fail("the scenario must be a JSON object");
    // Comes before the fields are read so that a typo is named as such: "levelID" is reported as
    // unknown, not as a Level scenario without a level.
    RejectUnknown(document, {"mode", "levelId", "level", "gameplayMode", "seed", "frameRate", "taps", "autoplay",
                             "continue", "pauses", "maxSeconds", "settings", "actions", "timeServers", "leaderboardServer", "offline",
                             "signIn", "signInDelay", "now", "inputOffset", "audioOffset", "ads", "countInAfterPause",
                             "abandon", "practice"},
                  "");

    Scenario scenario;
    const std::string mode =
        Require(document, "mode", &Json::is_string, "\"Level\", \"Survival\" or \"Game\"").get<std::string>();
    if (mode == "Level")
        scenario.mode = GameplayType::Level;
    else if (mode == "Survival")
        scenario.mode = GameplayType::Survival;
    else if (mode == "Game")
        scenario.game = true;
    else
        Fail("\"mode\" must be \"Level\", \"Survival\" or \"Game\", found \"" + mode + "\"");
    // These fields are refused rather than ignored, since a Game scenario reaches its level and
    // its play through actions.
    if (scenario.game)
        for (const char* field : {"levelId", "level", "gameplayMode", "taps", "continue"})
            if (document.contains(field))
                Fail(std::string("a Game scenario has no \"") + field + "\": its actions choose and play");
    if (const Json* actions = Optional(document, "actions", &Json::is_array, "an array of actions"))
    {
        // Each entry gets the time of the last one stored, which is how the order of the whole
        // list is checked.
        for (const Json& entry : *actions)
            scenario.actions.push_back(ReadAction(entry, scenario.actions.empty() ? 0.0 : scenario.actions.back().time));
    }

    const Json* levelId = Optional(document, "levelId", &Json::is_number_integer, "an integer");
    const Json* level = Optional(document, "level", &Json::is_object, "an object");
    // A Game scenario sets no mode and comes through here with the default one. That default must
    // not be Level, or it would be asked for a level that it may not name.
    if (scenario.mode == GameplayType::Level)
    {
        // True when both are missing or both are given; exactly one of them has to be there.
        if ((levelId == nullptr) == (level == nullptr))
            Fail("a Level scenario names exactly one of \"levelId\" and \"level\"");
        if (levelId != nullptr)
        {
            // As with "level.id", 64 bits are read first so that the range check sees the number
            // before it is narrowed.
            const auto id = levelId->get<std::int64_t>();
            if (id <= 0 || id > std::numeric_limits<std::int32_t>::max())
                Fail("\"levelId\" must be a positive 32-bit integer, found " + levelId->dump());
            scenario.levelId = static_cast<int>(id);
        }
        else
            scenario.level = ReadLevel(*level);
    }
    else if (levelId != nullptr || level != nullptr)
        Fail("a Survival scenario has no \"levelId\" or \"level\"");

    if (const Json* gameplayMode = Optional(document, "gameplayMode", &Json::is_string, "\"Normal\" or \"Spiral\""))
    {
        const auto name = gameplayMode->get<std::string>();
        if (name == "Spiral")
            scenario.gameplayMode = GameplayMode::Spiral;
        else if (name != "Normal")
            Fail("\"gameplayMode\" must be \"Normal\" or \"Spiral\", found \"" + name + "\"");
    }
    // The unsigned test already turns away -1 and 1.5, so only the upper bound is left to check.
    // The largest seed is 4294967295.
    if (const Json* seed = Optional(document, "seed", &Json::is_number_unsigned, "a non-negative integer"))
    {
        if (seed->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            Fail("\"seed\" must fit in 32 bits, found " + seed->dump());
        scenario.seed = seed->get<std::uint32_t>();
    }
    if (const Json* rate = Optional(document, "frameRate", &Json::is_number, "a number"))
    {
        scenario.frameRate = NumberIn(*rate, "frameRate", kFrameRateRange);
    }
    if (const Json* taps = Optional(document, "taps", &Json::is_array, "an array of seconds"))
        for (const Json& tap : *taps)
        {
            if (!tap.is_number() || tap.get<double>() < 0.0 || !std::isfinite(tap.get<double>()))
                Fail("\"taps\" must hold non-negative numbers of seconds, found " + tap.dump());
            scenario.taps.push_back(tap.get<double>());
        }
    // Taps may be written in any order, while actions and pauses must already be in theirs.
    std::sort(scenario.taps.begin(), scenario.taps.end());
    if (const Json* autoplay = Optional(document, "autoplay", &Json::is_boolean, "true or false"))
        scenario.autoplay = autoplay->get<bool>();
    // An empty "taps" array may go with autoplay; only actual taps clash with the bot.
    if (scenario.autoplay && !scenario.taps.empty())
        Fail("\"taps\" and \"autoplay\" cannot be combined");
    if (const Json* answers = Optional(document, "continue", &Json::is_array, "an array of answers"))
        for (const Json& answer : *answers)
            scenario.continueAnswers.push_back(ReadAnswer(answer));
    if (const Json* pauses = Optional(document, "pauses", &Json::is_array, "an array of [from, to] pairs"))
        for (const Json& pause : *pauses)
        {
            // The shape is tested first because the later parts index the pair. Pauses may touch
            // or be empty but not overlap: [2,4] then [4,6] passes, [2,4] then [3,6] fails.
            if (!pause.is_array() || pause.size() != 2 || !IsSeconds(pause[0]) || !IsSeconds(pause[1]) ||
                pause[1].get<double>() < pause[0].get<double>() ||
                (!scenario.pauses.empty() && pause[0].get<double>() < scenario.pauses.back().to))
                Fail("\"pauses\" must hold ascending [from, to] pairs of seconds, found " + pause.dump());
            scenario.pauses.push_back(InputScript::Pause{pause[0].get<double>(), pause[1].get<double>()});
        }
    if (const Json* practice = Optional(document, "practice", &Json::is_object, "an object"))
        scenario.practice = ReadPractice(*practice, scenario);
    if (const Json* abandon = Optional(document, "abandon", &Json::is_number, "a number of seconds"))
    {
        if (!IsSeconds(*abandon))
            Fail("\"abandon\" must be non-negative seconds, found " + abandon->dump());
        scenario.abandonAt = abandon->get<double>();
    }
    if (const Json* ads = Optional(document, "ads", &Json::is_string, "\"Ready\", \"Fail\", \"Unavailable\" or \"Off\""))
    {
        // The four names are checked here because SettingsText writes them into the settings
        // without looking at them again.
        const auto name = ads->get<std::string>();
        if (name != "Ready" && name != "Fail" && name != "Unavailable" && name != "Off")
            Fail("\"ads\" must be \"Ready\", \"Fail\", \"Unavailable\" or \"Off\", found \"" + name + "\"");
        scenario.ads = name;
    }
    if (const Json* seconds = Optional(document, "maxSeconds", &Json::is_number, "a number"))
    {
        scenario.maxSeconds = NumberIn(*seconds, "maxSeconds", kMaxSecondsRange);
        // Remembered so that the default for Game scenarios at the end does not replace a limit
        // the file gave.
        scenario.maxSecondsGiven = true;
    }
    const Engine::Range offsets{-Preferences::kOffsetLimit, Preferences::kOffsetLimit};
    if (const Json* seconds = Optional(document, "inputOffset", &Json::is_number, "a number of seconds"))
        scenario.inputOffset = NumberIn(*seconds, "inputOffset", offsets);
    if (const Json* seconds = Optional(document, "audioOffset", &Json::is_number, "a number of seconds"))
        scenario.audioOffset = NumberIn(*seconds, "audioOffset", offsets);
    if (const Json* countIn = Optional(document, "countInAfterPause", &Json::is_boolean, "true or false"))
        scenario.countInAfterPause = countIn->get<bool>();
    if (const Json* settings = Optional(document, "settings", &Json::is_object, "an object of records"))
    {
        // Only the shape is checked. Whether a record and its fields exist is known once
        // SettingsText has the shipped file.
        for (const auto& [record, fields] : settings->items())
            if (!fields.is_object())
                Fail("\"settings." + record + "\" must be an object of fields, found " + fields.dump());
        scenario.settings = *settings;
    }
    ReadOnline(document, scenario);
    // Actions are in time order, so the last one is the latest. Without actions the run lasts just
    // the tail.
    if (scenario.game && !scenario.maxSecondsGiven)
        scenario.maxSeconds = (scenario.actions.empty() ? 0.0 : scenario.actions.back().time) + kGameTail;
    return scenario;
}

// Goes through the float's shortest text so that a report shows 0.1 for 0.1f; widening it directly
// would give 0.10000000149011612.
double Scenario::ReportNumber(float value) { return std::stod(fmt::format("{}", value)); }

// Rounds to microseconds: 1.23456789 becomes 1.234568.
double Scenario::ReportTime(double seconds) { return std::round(seconds * 1e6) / 1e6; }

// The settings a run is built from, as JSON text. The general overrides go in first and the
// sign-in and ads fields after them, so the latter win where both name the same field.
// ReplayVerifier hashes this text, so a change to what is written here changes which replays it
// accepts.
std::string Scenario::SettingsText(std::string_view shippedSettings) const
{
    Json document = Json::parse(shippedSettings);
    for (const auto& [record, fields] : settings.items())
    {
        // The contains test must stay in front: indexing a non-const Json with a missing key would
        // add the record. "Quests" and "Skins" cannot be overridden this way.
        if (!document.contains(record) || !document[record].is_object() || record == "Quests" || record == "Skins")
            Fail("\"settings." + record + "\" is not a tuning record of the settings file");
        for (const auto& [field, value] : fields.items())
        {
            // Overrides can change fields but not add them, so a misspelt name fails instead of
            // having no effect. The type of the new value is not checked here.
            if (!document[record].contains(field))
                Fail("\"settings." + record + "." + field + "\" is not a field of that record");
            document[record][field] = value;
        }
    }
    if (signIn)
        document["LocalGameServices"]["SignIn"] = *signIn;
    if (signInDelay)
        document["LocalGameServices"]["SignInDelay"] = *signInDelay;
    // An unset optional equals no string, so without "ads" both branches are skipped and the
    // shipped values stay. "Off" turns ads off as a whole; the other names go to the placements.
    if (ads == "Off")
        document["Ads"]["Enabled"] = false;
    else if (ads)
        document["Ads"]["Placements"] = *ads;
    std::set<int> shipped;
    // An entry without an "Id" counts as 0, which then is taken for a custom level too.
    for (const Json& entry : document["Levels"])
        shipped.insert(entry.value("Id", 0));
    if (mode == GameplayType::Level && !level && !shipped.contains(levelId))
        Fail("\"levelId\" " + std::to_string(levelId) + " is not a shipped level (see --list-levels)");
    if (level)
    {
        // A shipped level's resource would win over the scenario's text.
        if (shipped.contains(level->id))
            Fail("\"level.id\" " + std::to_string(level->id) + " is a shipped level: choose another id");
        // Adds the custom level to the list with its id, pace and quest. Its text is not part of
        // the settings and stays in the scenario.
        document["Levels"].push_back(Json{{"Id", level->id},
                                          {"Description", "Scenario level"},
                                          {"SecondsPerInterval", level->secondsPerInterval},
                                          {"Quest", level->quest}});
    }
    return document.dump();
}
} // namespace Zarnith
