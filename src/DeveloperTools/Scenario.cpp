/*
 * Turns scenario JSON into a checked Scenario, then lays that scenario over the shipped settings
 * text. Parse rejects unknown fields first and reads the rest through Require and Optional, so a
 * wrong type or range ends in Fail and no half-filled Scenario is returned. It checks what the
 * scenario alone can show; record names, field names and shipped level ids need the settings, so
 * SettingsText checks those later. Both report a refused scenario as ScenarioError, and
 * SettingsText leaves the Scenario unchanged.
 */
#include "DeveloperTools/Scenario.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

namespace Zarnith
{
namespace
{
using Json = Scenario::Json;

// The attribute tells the compiler that control does not come back, so callers can go on to use a
// value after a failed check without a return of their own.
[[noreturn]] void Fail(const std::string& message) { throw ScenarioError("invalid scenario: " + message); }

// The type test is passed as a pointer to one of Json's own predicates, so one function serves
// strings, numbers, arrays and objects. The returned reference points into object and must not
// outlive it.
const Json& Require(const Json& object, const char* key, bool (Json::*is)() const, const char* what)
{
    const auto found = object.find(key);
    if (found == object.end())
        Fail(std::string("\"") + key + "\" is missing");
    if (!((*found).*is)())
        Fail(std::string("\"") + key + "\" must be " + what + ", found " + found->dump());
    return *found;
}

// Null means only that the key is absent. A key that holds JSON null still goes through Require,
// so "seed": null is refused rather than read as unset.
const Json* Optional(const Json& object, const char* key, bool (Json::*is)() const, const char* what)
{
    if (!object.contains(key))
        return nullptr;
    return &Require(object, key, is, what);
}

// Without this, a misspelt optional field would be skipped in silence and its default used. The
// text in where ends the message and names the enclosing object.
void RejectUnknown(const Json& object, std::initializer_list<const char*> known, const std::string& where)
{
    for (const auto& item : object.items())
    {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
            Fail("unknown field \"" + key + "\"" + where);
    }
}

double PositiveNumber(const Json& value, const char* key)
{
    const double number = value.get<double>();
    // Negated so that NaN is refused along with 0 and negative numbers, since NaN > 0.0 is false.
    if (!(number > 0.0) || !std::isfinite(number))
        Fail(std::string("\"") + key + "\" must be above 0, found " + value.dump());
    return number;
}

Scenario::CustomLevel ReadLevel(const Json& object)
{
    RejectUnknown(object, {"text", "secondsPerInterval", "quest", "id"}, " in \"level\"");
    Scenario::CustomLevel level;
    level.text = Require(object, "text", &Json::is_string, "a string").get<std::string>();
    if (const Json* seconds = Optional(object, "secondsPerInterval", &Json::is_number, "a number"))
        level.secondsPerInterval = static_cast<float>(PositiveNumber(*seconds, "level.secondsPerInterval"));
    // Read without Optional because two types are allowed. An absent quest leaves the member's
    // default null, so it means the same as an explicit null.
    if (object.contains("quest"))
    {
        level.quest = object.at("quest");
        if (!level.quest.is_null() && !level.quest.is_object())
            Fail("\"level.quest\" must be a quest object or null, found " + level.quest.dump());
    }
    if (const Json* id = Optional(object, "id", &Json::is_number_integer, "an integer"))
    {
        // An unsigned number beyond the signed 64-bit range turns negative here and still fails
        // the range test: 18446744073709551615 becomes -1.
        const auto value = id->get<std::int64_t>();
        if (value < 0 || value > std::numeric_limits<std::int32_t>::max())
            Fail("\"level.id\" must be a non-negative 32-bit integer, found " + id->dump());
        level.id = static_cast<int>(value);
    }
    return level;
}
} // namespace

Scenario Scenario::Parse(std::string_view text)
{
    // Declared outside the try so that only parse errors are reworded as bad JSON; the checks
    // below throw their own messages.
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
    RejectUnknown(document, {"mode", "levelId", "level", "gameplayMode", "seed", "frameRate", "taps", "autoplay",
                             "continue", "maxSeconds", "settings", "ads"},
                  "");

    Scenario scenario;
    const std::string mode = Require(document, "mode", &Json::is_string, "\"Level\" or \"Survival\"").get<std::string>();
    if (mode == "Level")
        scenario.mode = GameplayType::Level;
    else if (mode == "Survival")
        scenario.mode = GameplayType::Survival;
    else
        Fail("\"mode\" must be \"Level\" or \"Survival\", found \"" + mode + "\"");

    const Json* levelId = Optional(document, "levelId", &Json::is_number_integer, "an integer");
    const Json* level = Optional(document, "level", &Json::is_object, "an object");
    if (scenario.mode == GameplayType::Level)
    {
        // True when both are absent or both are present. With neither, true == true fails the
        // scenario; with only levelId, false == true lets it pass.
        if ((levelId == nullptr) == (level == nullptr))
            Fail("a Level scenario names exactly one of \"levelId\" and \"level\"");
        if (levelId != nullptr)
        {
            const auto id = levelId->get<std::int64_t>();
            // Zero is refused here, though "level.id" accepts it. Whether a shipped level has this
            // id is checked in SettingsText.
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
    // The unsigned test refuses -1 and 5.0 as well, because the parser stores them as a signed and
    // a floating-point number.
    if (const Json* seed = Optional(document, "seed", &Json::is_number_unsigned, "a non-negative integer"))
    {
        // Compared at 64 bits before narrowing; 4294967296 would otherwise be cut to seed 0.
        if (seed->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            Fail("\"seed\" must fit in 32 bits, found " + seed->dump());
        scenario.seed = seed->get<std::uint32_t>();
    }
    if (const Json* rate = Optional(document, "frameRate", &Json::is_number, "a number"))
    {
        scenario.frameRate = PositiveNumber(*rate, "frameRate");
        if (scenario.frameRate > 1000.0)
            Fail("\"frameRate\" must be at most 1000, found " + rate->dump());
    }
    if (const Json* taps = Optional(document, "taps", &Json::is_array, "an array of seconds"))
        for (const Json& tap : *taps)
        {
            // The type test has to come first: get<double> on a string would throw the library's
            // own error instead of a ScenarioError.
            if (!tap.is_number() || tap.get<double>() < 0.0 || !std::isfinite(tap.get<double>()))
                Fail("\"taps\" must hold non-negative numbers of seconds, found " + tap.dump());
            scenario.taps.push_back(tap.get<double>());
        }
    // The scenario may list taps in any order: [2, 0.5, 2] becomes 0.5, 2, 2, and the repeated
    // time stays.
    std::sort(scenario.taps.begin(), scenario.taps.end());
    if (const Json* autoplay = Optional(document, "autoplay", &Json::is_boolean, "true or false"))
        scenario.autoplay = autoplay->get<bool>();
    // Looks at the filled vector, not at the field's presence, so an empty "taps" array may stand
    // beside autoplay.
    if (scenario.autoplay && !scenario.taps.empty())
        Fail("\"taps\" and \"autoplay\" cannot be combined");
    if (const Json* answers = Optional(document, "continue", &Json::is_array, "an array of answers"))
        for (const Json& answer : *answers)
        {
            // Comparing the Json value itself makes a number or null merely unequal, so it reaches
            // Fail instead of throwing on conversion.
            if (answer == "Continue")
                scenario.continueAnswers.push_back(RestartAction::Continue);
            else if (answer == "Cancel")
                scenario.continueAnswers.push_back(RestartAction::Cancel);
            else
                Fail("\"continue\" answers are \"Continue\" or \"Cancel\", found " + answer.dump());
        }
    if (const Json* ads = Optional(document, "ads", &Json::is_string, "\"Ready\", \"Fail\", \"Unavailable\" or \"Off\""))
    {
        const auto name = ads->get<std::string>();
        if (name != "Ready" && name != "Fail" && name != "Unavailable" && name != "Off")
            Fail("\"ads\" must be \"Ready\", \"Fail\", \"Unavailable\" or \"Off\", found \"" + name + "\"");
        // Without "ads" the optional stays empty, and SettingsText then leaves the Ads record as
        // the settings and overrides have it.
        scenario.ads = name;
    }
    if (const Json* seconds = Optional(document, "maxSeconds", &Json::is_number, "a number"))
        scenario.maxSeconds = PositiveNumber(*seconds, "maxSeconds");
    if (const Json* settings = Optional(document, "settings", &Json::is_object, "an object of records"))
    {
        for (const auto& [record, fields] : settings->items())
            if (!fields.is_object())
                Fail("\"settings." + record + "\" must be an object of fields, found " + fields.dump());
        scenario.settings = *settings;
    }
    return scenario;
}

// Formatting the value as a float keeps the digits few; widening it to double first would bring
// the long tail back.
double Scenario::ReportNumber(float value) { return std::stod(fmt::format("{}", value)); }

std::string Scenario::SettingsText(std::string_view shippedSettings) const
{
    Json document = Json::parse(shippedSettings);
    for (const auto& [record, fields] : settings.items())
    {
        // The contains test comes first because operator[] on a missing key would add that key to
        // the document. Quests and Skins are closed to overrides even when they are objects.
        if (!document.contains(record) || !document[record].is_object() || record == "Quests" || record == "Skins")
            Fail("\"settings." + record + "\" is not a tuning record of the settings file");
        for (const auto& [field, value] : fields.items())
        {
            if (!document[record].contains(field))
                Fail("\"settings." + record + "." + field + "\" is not a field of that record");
            // The new value replaces the old one whole; nested objects are not merged.
            document[record][field] = value;
        }
    }
    // Applied after the overrides, so "ads" wins over the same field under settings.Ads. An empty
    // optional fails both tests; "Ready" sets Placements and leaves Enabled alone.
    if (ads == "Off")
        document["Ads"]["Enabled"] = false;
    else if (ads)
        document["Ads"]["Placements"] = *ads;
    // An entry without "Id" counts as 0, which then also bars a custom level that kept the default
    // id 0.
    std::set<int> shipped;
    for (const Json& entry : document["Levels"])
        shipped.insert(entry.value("Id", 0));
    // With shipped ids 1, 2 and 3, levelId 7 fails here. Survival and custom levels skip the test,
    // as their levelId is still the default 0.
    if (mode == GameplayType::Level && !level && !shipped.contains(levelId))
        Fail("\"levelId\" " + std::to_string(levelId) + " is not a shipped level (see --list-levels)");
    if (level)
    {
        // A shipped level's resource would win over the scenario's text.
        if (shipped.contains(level->id))
            Fail("\"level.id\" " + std::to_string(level->id) + " is a shipped level: choose another id");
        // Only the level's numbers and quest go into the entry; its text does not.
        document["Levels"].push_back(Json{{"Id", level->id},
                                          {"Description", "Scenario level"},
                                          {"SecondsPerInterval", level->secondsPerInterval},
                                          {"Quest", level->quest}});
    }
    return document.dump();
}
} // namespace Zarnith
