/*
 * Converts the player's progress to and from JSON and holds the rules for changing and merging it.
 * Reading goes through the helpers of the unnamed namespace, which throw std::invalid_argument at
 * the first value they cannot accept; from_json fills a separate State and assigns it only at the
 * end, so a failed read leaves the target as it was. The maps are optional, and an absent map
 * stays distinct from an empty one through writing and reading. The key texts are spelled out in
 * both to_json and from_json and have to agree.
 */
#include "Persistence/State.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Debug.h"

namespace Zarnith
{
using Json = nlohmann::ordered_json;

namespace
{
// ModeFromName, Reset and LevelsCompletedCount walk this list, so a mode left out of it could be
// neither read from a save nor counted.
constexpr std::array<GameplayMode, 2> kAllModes{GameplayMode::Normal, GameplayMode::Spiral};

// These texts are keys in the stored file; a save holding a name no longer produced here is
// rejected by ModeFromName. Every mode but Spiral gets "Normal", so another mode needs its own
// case or it would share that key.
std::string_view ModeName(GameplayMode mode) { return mode == GameplayMode::Spiral ? "Spiral" : "Normal"; }

// Searches by the names ModeName produces, so writing and reading share one spelling. The
// comparison is exact, including case.
GameplayMode ModeFromName(const std::string& name)
{
    for (GameplayMode mode : kAllModes)
        if (ModeName(mode) == name)
            return mode;
    throw std::invalid_argument(Engine::Debug::Format("Unknown GameplayMode \"{0}\"", name));
}

// Turns the empty result for an unknown name into an exception, the form ReadMap expects of its
// name converter.
Skinnable SkinnableFromKey(const std::string& name)
{
    if (const auto skinnable = SkinnableFromName(name))
        return *skinnable;
    throw std::invalid_argument(Engine::Debug::Format("Unknown Skinnable \"{0}\"", name));
}

template <class Integer>
Integer ReadInteger(const Json& value, std::string_view key)
{
    // The range is tested in the type the JSON library holds, before narrowing. Unsigned values
    // are compared as unsigned, so one above the signed 64-bit maximum cannot wrap to a negative
    // number and pass. For int, 2147483648 is refused because the maximum is 2147483647; 3.0 is
    // refused as it is not an integer.
    const bool fits = value.is_number_integer() &&
                      (value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())
                           : value.get<std::int64_t>() >= std::numeric_limits<Integer>::min() &&
                                 value.get<std::int64_t>() <= std::numeric_limits<Integer>::max());
    if (!fits)
        throw std::invalid_argument(
            Engine::Debug::Format("{0} must be a {1}-bit integer, not {2}", key, sizeof(Integer) * 8, value.dump()));
    return value.get<Integer>();
}

// A missing key leaves the target's default in place. A key that is present with null is not
// missing: it reaches ReadInteger, which throws.
template <class Integer>
void ReadIfPresent(const Json& json, const char* key, Integer& target)
{
    if (const auto it = json.find(key); it != json.end())
        target = ReadInteger<Integer>(*it, key);
}

void ReadTotalIfPresent(const Json& json, const char* key, std::int64_t& target)
{
    // The check below also covers a target the key did not touch, so the default passed in must
    // not be negative.
    ReadIfPresent(json, key, target);
    if (target < 0)
        throw std::invalid_argument(Engine::Debug::Format("{0} is a total and cannot be negative, not {1}", key, target));
}

// Forms the union of both sides, keeping the order of the target and appending what is new: {0, 2}
// merged with {0, 3} becomes {0, 2, 3}. A source without a map changes nothing.
template <class Enum>
void MergeIds(std::optional<std::map<Enum, std::vector<int>>>& into, const std::optional<std::map<Enum, std::vector<int>>>& from)
{
    if (!from)
        return;
    if (!into)
        into.emplace();
    for (const auto& [key, ids] : *from)
    {
        std::vector<int>& target = (*into)[key];
        for (const int id : ids)
            if (std::find(target.begin(), target.end(), id) == target.end())
                target.push_back(id);
    }
}

std::vector<int> ReadIds(const Json& value, std::string_view key)
{
    if (!value.is_array())
        throw std::invalid_argument(Engine::Debug::Format("{0} must hold arrays of ids", key));
    std::vector<int> ids;
    ids.reserve(value.size());
    // One element that is no int rejects the whole save rather than being skipped.
    for (const Json& element : value)
        ids.push_back(ReadInteger<int>(element, key));
    return ids;
}

template <class Enum, class FromName>
std::optional<std::map<Enum, std::vector<int>>> ReadMap(const Json& json, const char* key, FromName fromName)
{
    const auto it = json.find(key);
    // No key gives no map, while an empty object gives an empty map.
    if (it == json.end())
        return std::nullopt;
    if (!it->is_object())
        throw std::invalid_argument(Engine::Debug::Format("{0} must be an object", key));
    std::map<Enum, std::vector<int>> map;
    for (const auto& [name, ids] : it->items())
        map[fromName(name)] = ReadIds(ids, key);
    return map;
}
// {"Normal": {"3": 42}}: each mode's levels by id, each with its best score (never negative).
std::optional<LevelBestsMap> ReadLevelBests(const Json& json)
{
    constexpr const char* kKey = "m_levelBests";
    const auto it = json.find(kKey);
    if (it == json.end())
        return std::nullopt;
    if (!it->is_object())
        throw std::invalid_argument(Engine::Debug::Format("{0} must be an object", kKey));
    LevelBestsMap bests;
    for (const auto& [modeName, levels] : it->items())
    {
        if (!levels.is_object())
            throw std::invalid_argument(Engine::Debug::Format("{0} must hold an object of level ids", kKey));
        // Creates the mode's entry even when its object is empty; LevelBest then answers the same
        // as for a missing mode.
        std::map<int, int>& ofMode = bests[ModeFromName(modeName)];
        for (const auto& [idText, best] : levels.items())
        {
            int levelId = 0;
            // Parsing stops at the first character that is no digit, hence the test of the end:
            // "3x" yields 3 but stops before the x and is refused. Empty text and numbers too
            // large for int report an error.
            const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), levelId);
            if (error != std::errc() || end != idText.data() + idText.size())
                throw std::invalid_argument(Engine::Debug::Format("{0} names a level \"{1}\" that is no id", kKey, idText));
            ofMode[levelId] = ReadInteger<int>(best, kKey);
            if (ofMode[levelId] < 0)
                throw std::invalid_argument(Engine::Debug::Format("{0} holds a negative score", kKey));
        }
    }
    return bests;
}
} // namespace

// Copies, including the copy constructor, and from_json all pass through here, so a new stored
// field must be added or its value is lost. The event is left out: the target keeps its own
// subscribers, and nothing is raised even if the day count differs.
State& State::operator=(const State& other)
{
    m_eyeSkinIndex = other.m_eyeSkinIndex;
    m_thornSkinIndex = other.m_thornSkinIndex;
    m_bonusSkinIndex = other.m_bonusSkinIndex;
    m_enemySkinIndex = other.m_enemySkinIndex;
    m_unlockedSkins = other.m_unlockedSkins;
    m_levelsCompleted = other.m_levelsCompleted;
    m_levelBests = other.m_levelBests;
    m_gamesPlayed = other.m_gamesPlayed;
    m_score = other.m_score;
    m_bestScore = other.m_bestScore;
    m_bonusKilled = other.m_bonusKilled;
    m_bonusCollected = other.m_bonusCollected;
    m_enemiesKilled = other.m_enemiesKilled;
    m_rotations = other.m_rotations;
    m_deaths = other.m_deaths;
    m_longestChainCollected = other.m_longestChainCollected;
    m_longestChainKilled = other.m_longestChainKilled;
    m_daysLoggedIn = other.m_daysLoggedIn;
    m_lastLoginTimestamp = other.m_lastLoginTimestamp;
    return *this;
}

void State::Reset()
{
    m_eyeSkinIndex = m_thornSkinIndex = m_bonusSkinIndex = m_enemySkinIndex = 0;
    m_unlockedSkins.emplace();
    // Skin 0 is unlocked for each skinnable because the selected indices above are 0.
    for (Skinnable skinnable : kAllSkinnables)
        (*m_unlockedSkins)[skinnable] = {0};
    m_levelsCompleted.emplace();
    for (GameplayMode mode : kAllModes)
        (*m_levelsCompleted)[mode] = {};
    m_gamesPlayed = m_score = m_bestScore = 0;
    m_bonusKilled = m_bonusCollected = m_enemiesKilled = m_rotations = m_deaths = 0;
    m_longestChainCollected = m_longestChainKilled = 0;
    m_daysLoggedIn = 0;
    // A negative value means no login yet; Absorb tests for it, so the first login is not taken
    // for a day already counted.
    m_lastLoginTimestamp = -1;
}

std::int64_t State::AddSaturating(std::int64_t total, std::int64_t amount)
{
    std::int64_t sum = 0;
    // The builtin returns true on overflow. That needs both operands to have the same sign, so the
    // sign of the amount tells which end was passed: the maximum plus 1 stays the maximum.
    if (!__builtin_add_overflow(total, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

void State::Absorb(const State& session, std::int64_t secondsPerDay)
{
    // Each pair holds the stored total to change and the session's amount; 10 stored games and 3
    // played make 13. The first pair is spelled out to fix the type the braced ones convert to.
    for (auto [total, played] : {std::pair{&m_gamesPlayed, session.m_gamesPlayed}, {&m_score, session.m_score},
                                 {&m_bonusKilled, session.m_bonusKilled}, {&m_bonusCollected, session.m_bonusCollected},
                                 {&m_enemiesKilled, session.m_enemiesKilled}, {&m_rotations, session.m_rotations},
                                 {&m_deaths, session.m_deaths}})
        *total = AddSaturating(*total, played);
    // Records take the higher value, since adding them would claim a score or chain nobody
    // reached.
    m_bestScore = std::max(m_bestScore, session.m_bestScore);
    m_longestChainCollected = std::max(m_longestChainCollected, session.m_longestChainCollected);
    m_longestChainKilled = std::max(m_longestChainKilled, session.m_longestChainKilled);
    MergeIds(m_unlockedSkins, session.m_unlockedSkins);
    MergeIds(m_levelsCompleted, session.m_levelsCompleted);
    // RaiseLevelBest keeps the higher score, so a session best of 40 leaves a stored 42 alone.
    if (session.m_levelBests)
        for (const auto& [mode, bests] : *session.m_levelBests)
            for (const auto& [levelId, best] : bests)
                RaiseLevelBest(mode, levelId, best);
    // A skin chosen in the session (every fresh state starts on skin 0) is the player's latest choice.
    for (auto [selected, chosen] : {std::pair{&m_eyeSkinIndex, session.m_eyeSkinIndex},
                                    {&m_thornSkinIndex, session.m_thornSkinIndex},
                                    {&m_bonusSkinIndex, session.m_bonusSkinIndex},
                                    {&m_enemySkinIndex, session.m_enemySkinIndex}})
        if (chosen != 0)
            *selected = chosen;
    // A session without a login holds -1 from Reset and cannot pass this test, so the stored login
    // data stays.
    if (session.m_lastLoginTimestamp > m_lastLoginTimestamp)
    {
        // The session's first login is a new day only when it lies a day after the stored last one.
        const bool sameDay = m_lastLoginTimestamp >= 0 && session.m_lastLoginTimestamp - m_lastLoginTimestamp < secondsPerDay;
        // With 86400 seconds per day, 5 stored days and one session login 3600 seconds after the
        // last stored one give 5 + 1 - 1 = 5; a gap of 90000 seconds gives 6.
        SetDaysLoggedIn(m_daysLoggedIn + session.m_daysLoggedIn - (sameDay && session.m_daysLoggedIn > 0 ? 1 : 0));
        m_lastLoginTimestamp = session.m_lastLoginTimestamp;
    }
}

void State::SetDaysLoggedIn(int value)
{
    if (value == m_daysLoggedIn)
        return;
    // Stored before the event is raised, so a subscriber that asks for the count gets the new one.
    m_daysLoggedIn = value;
    m_dailyLogin.Raise();
}

// Counts ids over all skinnables, including the skin 0 that Reset unlocks for each.
int State::SkinsUnlockedCount() const
{
    int count = 0;
    if (m_unlockedSkins)
        for (const auto& [skinnable, ids] : *m_unlockedSkins)
            count += static_cast<int>(ids.size());
    return count;
}

std::optional<int> State::LevelBest(GameplayMode mode, int levelId) const
{
    // Looks up with find at both levels, so asking never creates an entry. No map, no mode and no
    // level all give an empty result, which differs from a best of 0.
    if (!m_levelBests)
        return std::nullopt;
    const auto bests = m_levelBests->find(mode);
    if (bests == m_levelBests->end())
        return std::nullopt;
    const auto best = bests->second.find(levelId);
    return best == bests->second.end() ? std::nullopt : std::optional<int>(best->second);
}

bool State::RaiseLevelBest(GameplayMode mode, int levelId, int score)
{
    const std::optional<int> best = LevelBest(mode, levelId);
    // An equal score is no improvement. A level without a best accepts any score, even 0.
    if (best && *best >= score)
        return false;
    if (!m_levelBests)
        m_levelBests.emplace();
    (*m_levelBests)[mode][levelId] = score;
    return true;
}

int State::GetLevelsCompletedCount(GameplayMode mode) const
{
    if (!m_levelsCompleted)
        return 0;
    const auto it = m_levelsCompleted->find(mode);
    return it == m_levelsCompleted->end() ? 0 : static_cast<int>(it->second.size());
}

// A level completed in both modes counts twice, once for each.
int State::LevelsCompletedCount() const
{
    int count = 0;
    for (GameplayMode mode : kAllModes)
        count += GetLevelsCompletedCount(mode);
    return count;
}

void to_json(Json& json, const State& state)
{
    // Starts from an empty object, so nothing the target held before remains. The ordered JSON
    // type keeps insertion order, so the order of these statements is the order in the file.
    json = Json::object();
    json["m_eyeSkinIndex"] = state.m_eyeSkinIndex;
    json["m_thornSkinIndex"] = state.m_thornSkinIndex;
    json["m_bonusSkinIndex"] = state.m_bonusSkinIndex;
    json["m_enemySkinIndex"] = state.m_enemySkinIndex;
    if (state.m_unlockedSkins)
    {
        // The reference points into the parent object and may dangle once another key is added to
        // the parent, so it is used only inside this block.
        Json& skins = json["m_unlockedSkins"] = Json::object();
        for (const auto& [skinnable, ids] : *state.m_unlockedSkins)
            skins[std::string(ToString(skinnable))] = ids;
    }
    if (state.m_levelsCompleted)
    {
        Json& levels = json["m_levelsCompleted"] = Json::object();
        for (const auto& [mode, ids] : *state.m_levelsCompleted)
            levels[std::string(ModeName(mode))] = ids;
    }
    json["m_gamesPlayed"] = state.m_gamesPlayed;
    json["m_score"] = state.m_score;
    json["m_bestScore"] = state.m_bestScore;
    json["m_bonusKilled"] = state.m_bonusKilled;
    json["m_bonusCollected"] = state.m_bonusCollected;
    json["m_enemiesKilled"] = state.m_enemiesKilled;
    json["m_rotations"] = state.m_rotations;
    json["m_deaths"] = state.m_deaths;
    json["m_longestChainCollected"] = state.m_longestChainCollected;
    json["m_longestChainKilled"] = state.m_longestChainKilled;
    json["m_daysLoggedIn"] = state.m_daysLoggedIn;
    json["m_lastLoginTimestamp"] = state.m_lastLoginTimestamp;
    if (state.m_levelBests)
    {
        Json& bests = json["m_levelBests"] = Json::object();
        for (const auto& [mode, levels] : *state.m_levelBests)
        {
            Json& ofMode = bests[std::string(ModeName(mode))] = Json::object();
            // JSON keys are text, so the id is written in decimal, the form ReadLevelBests parses
            // back.
            for (const auto& [levelId, best] : levels)
                ofMode[std::to_string(levelId)] = best;
        }
    }
}

void from_json(const Json& json, State& state)
{
    if (!json.is_object())
        throw std::invalid_argument("The save must be a JSON object");
    // Keys the save lacks get the defaults of a new State, not whatever the target held.
    State read;
    ReadIfPresent(json, "m_eyeSkinIndex", read.m_eyeSkinIndex);
    ReadIfPresent(json, "m_thornSkinIndex", read.m_thornSkinIndex);
    ReadIfPresent(json, "m_bonusSkinIndex", read.m_bonusSkinIndex);
    ReadIfPresent(json, "m_enemySkinIndex", read.m_enemySkinIndex);
    read.m_unlockedSkins = ReadMap<Skinnable>(json, "m_unlockedSkins", SkinnableFromKey);
    read.m_levelsCompleted = ReadMap<GameplayMode>(json, "m_levelsCompleted", ModeFromName);
    ReadTotalIfPresent(json, "m_gamesPlayed", read.m_gamesPlayed);
    ReadTotalIfPresent(json, "m_score", read.m_score);
    ReadTotalIfPresent(json, "m_bestScore", read.m_bestScore);
    ReadTotalIfPresent(json, "m_bonusKilled", read.m_bonusKilled);
    ReadTotalIfPresent(json, "m_bonusCollected", read.m_bonusCollected);
    ReadTotalIfPresent(json, "m_enemiesKilled", read.m_enemiesKilled);
    ReadTotalIfPresent(json, "m_rotations", read.m_rotations);
    ReadTotalIfPresent(json, "m_deaths", read.m_deaths);
    ReadTotalIfPresent(json, "m_longestChainCollected", read.m_longestChainCollected);
    ReadTotalIfPresent(json, "m_longestChainKilled", read.m_longestChainKilled);
    // These two skip the check for negative values: the timestamp is -1 before the first login.
    ReadIfPresent(json, "m_daysLoggedIn", read.m_daysLoggedIn);
    ReadIfPresent(json, "m_lastLoginTimestamp", read.m_lastLoginTimestamp);
    read.m_levelBests = ReadLevelBests(json);
    // Reached only when everything was read; the assignment leaves the target's subscribers in
    // place.
    state = read;
}
} // namespace Zarnith
