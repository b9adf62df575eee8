/*
 * Turns a JSON settings document into a GameSettings object and binds its records into the
 * container. Parse checks and parses the text and lets GameSettingsReader fill the object; Load
 * and LoadFromResources only supply the text. Each ReadRecord overload reads one record and
 * rejects values that do not fit together. Quests are built recursively, from objects or by name;
 * the settings own them, while levels and skins hold plain pointers. The code after each Fail
 * relies on it not returning. InstallBindings also makes the object the source of the static
 * PrivacyUrl.
 */
#include "Scenes/Game/GameSettings.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "Persistence/SettingsReader.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Progression/GameplayQuantityQuest.h"
#include "Progression/LogicQuest.h"
#include "Progression/QuantityQuest.h"
#include "Progression/QuestUtility.h"
#include "Progression/UnlockSkinQuest.h"

namespace Zarnith
{
using Json = SettingsReader::Json;

namespace
{
// The spellings accepted in the settings file. EnumNames wraps such a table for Read, so a new
// enum value can be written in the file only after it has an entry here.
constexpr std::pair<std::string_view, QuestComparison> kComparisons[] = {
    {"AtMost", QuestComparison::AtMost}, {"Equals", QuestComparison::Equals}, {"AtLeast", QuestComparison::AtLeast}};
constexpr std::pair<std::string_view, LogicQuestOperation> kOperations[] = {{"AND", LogicQuestOperation::AND},
                                                                           {"OR", LogicQuestOperation::OR}};
constexpr std::pair<std::string_view, GameplayType> kGameplayTypes[] = {{"Survival", GameplayType::Survival},
                                                                       {"Level", GameplayType::Level}};
// Also drives ReadSkins: each name is the key of a list under Skins, and the lists are read in
// this order.
constexpr std::pair<std::string_view, Skinnable> kSkinnables[] = {
    {"Eye", Skinnable::Eye}, {"Bonus", Skinnable::Bonus}, {"Enemy", Skinnable::Enemy}, {"Thorn", Skinnable::Thorn}};

// Takes the names from ToString for every value from 0 up to Deaths. The enum must stay without
// gaps and keep Deaths last, since a value added after it would not be found by name.
std::vector<std::pair<std::string_view, QuestQuantity>> QuantityNames()
{
    std::vector<std::pair<std::string_view, QuestQuantity>> names;
    for (int i = 0; i <= static_cast<int>(QuestQuantity::Deaths); ++i)
        names.emplace_back(ToString(static_cast<QuestQuantity>(i)), static_cast<QuestQuantity>(i));
    return names;
}

void ReadRecord(SettingsReader& reader, ScoreSystem::Settings& record)
{
    using Record = ScoreSystem::Settings;
    reader.Read("LostPointsOnComboBreak", record.LostPointsOnComboBreak, Record::kLostPointsRange);
    reader.Read("ComboStart", record.ComboStart, Record::kComboRange);
    reader.Read("MaxCombo", record.MaxCombo, Record::kComboRange);
}

void ReadRecord(SettingsReader& reader, EnemySystem::Settings& record)
{
    using Record = EnemySystem::Settings;
    reader.Read("WaitIntervalsAfterLevelFinished", record.WaitIntervalsAfterLevelFinished, Record::kWaitIntervalsRange);
    reader.Read("WaitAfterLevelFinished", record.WaitAfterLevelFinished, Record::kWaitSecondsRange);
}

void ReadRecord(SettingsReader& reader, SurvivalAssembler::Settings& record)
{
    using Record = SurvivalAssembler::Settings;
    reader.Read("BonusProbability", record.BonusProbability, Record::kProbabilityRange);
    reader.Read("EnemyProbability", record.EnemyProbability, Record::kProbabilityRange);
    reader.Read("EmptyProbability", record.EmptyProbability, Record::kProbabilityRange);
    reader.Read("FinalBonusProbability", record.FinalBonusProbability, Record::kProbabilityRange);
    reader.Read("FinalEnemyProbability", record.FinalEnemyProbability, Record::kProbabilityRange);
    reader.Read("FinalEmptyProbability", record.FinalEmptyProbability, Record::kProbabilityRange);
    reader.Read("IntervalsBeforeMaxDifficulty", record.IntervalsBeforeMaxDifficulty, Record::kIntervalsRange);
    reader.Read("SecondsPerInterval", record.SecondsPerInterval, Record::kSecondsPerIntervalRange);
    // Each set of three shares out every interval, and must leave something to spawn: an empty
    // share of 1 would never spawn (and draws for ever).
    const auto checkShares = [&reader](const char* prefix, float bonus, float enemy, float empty) {
        // The prefix picks the set: an empty one gives EmptyProbability and "Final" gives
        // FinalEmptyProbability, so an error points at the key of the set that failed.
        const std::string emptyKey = std::string(prefix) + "EmptyProbability";
        const float sum = bonus + enemy + empty;
        // Leaves room for float rounding. Shares of 0.3, 0.6 and 0.1 pass, while 0.3, 0.6 and 0.2
        // add up to 1.1 and fail.
        if (std::abs(sum - 1.0f) > 1e-3f)
            reader.Fail(emptyKey, Engine::Debug::Format("{0}BonusProbability, {0}EnemyProbability and {0}EmptyProbability "
                                                        "add up to {1}, not 1",
                                                        prefix, sum));
        // Needed besides the sum check, because shares of 0, 0 and 1 add up to 1 and pass that
        // one.
        if (bonus + enemy <= 0.0f)
            reader.Fail(emptyKey, "leaves no enemy or bonus to spawn");
    };
    checkShares("", record.BonusProbability, record.EnemyProbability, record.EmptyProbability);
    checkShares("Final", record.FinalBonusProbability, record.FinalEnemyProbability, record.FinalEmptyProbability);
}

void ReadRecord(SettingsReader& reader, SurvivalTimeScaler::Settings& record)
{
    using Record = SurvivalTimeScaler::Settings;
    reader.Read("FinalSpeedMultiplier", record.FinalSpeedMultiplier, Record::kSpeedMultiplierRange);
    reader.Read("DurationBeforeMaxDifficulty", record.DurationBeforeMaxDifficulty, Record::kDurationRange);
}

void ReadRecord(SettingsReader& reader, ComboViewSystem::Settings& record)
{
    using Record = ComboViewSystem::Settings;
    reader.Read("FromY", record.FromY, Record::kYRange);
    reader.Read("ToY", record.ToY, Record::kYRange);
    reader.Read("TotalDuration", record.TotalDuration, Record::kTotalDurationRange);
    reader.Read("FadeDuration", record.FadeDuration);
    reader.Read("PositiveColor", record.PositiveColor);
    reader.Read("NegativeColor", record.NegativeColor);
    reader.Read("RecordColor", record.RecordColor);
    // The upper bound depends on another field, so it cannot be a fixed range like the others and
    // is tested once both are read. With a TotalDuration of 1, a FadeDuration of 0.5 passes and
    // 0.6 fails.
    if (record.FadeDuration < 0.0f || 2.0f * record.FadeDuration > record.TotalDuration)
        reader.Fail("FadeDuration", "must lie between 0 and half of TotalDuration");
}

void ReadRecord(SettingsReader& reader, CompulsoryAdSystem::Settings& record)
{
    // Read into a local because the record takes the interval through a setter, which is reached
    // only after the check. An interval of 0 is accepted.
    float seconds = 0.0f;
    reader.Read("TimeBetweenAds", seconds);
    if (seconds < 0.0f)
        reader.Fail("TimeBetweenAds", "must not be below 0");
    record.SetTimeBetweenAds(seconds);
}

void ReadRecord(SettingsReader& reader, AdsSettings& record)
{
    reader.Read("Enabled", record.enabled);
    reader.Read("Placements", record.networks.placements,
                EnumNames<Ads::PlacementAvailability>(Ads::kPlacementAvailabilityNames));
    reader.Read("VideoSeconds", record.networks.videoSeconds);
    reader.Read("SkipAfterSeconds", record.networks.skipAfterSeconds);
    reader.Read("GameId", record.gameId);
    reader.Read("BannerApplicationId", record.bannerApplicationId);
    reader.Read("BannerUnitId", record.bannerUnitId);
    reader.Read("SampleBannerUnitId", record.sampleBannerUnitId);
    reader.Read("TestDeviceId", record.testDeviceId);
    reader.Read("SampleBanner", record.sampleBanner);
    // Checked before SkipAfterSeconds, whose upper bound is this length. With a VideoSeconds of 5,
    // a skip after 0 or 5 seconds passes and one after 6 fails.
    if (record.networks.videoSeconds <= 0.0f)
        reader.Fail("VideoSeconds", "must be above 0");
    if (record.networks.skipAfterSeconds < 0.0f || record.networks.skipAfterSeconds > record.networks.videoSeconds)
        reader.Fail("SkipAfterSeconds", "must lie between 0 and VideoSeconds");
}

void ReadRecord(SettingsReader& reader, DateTimeHelper::Settings& record)
{
    const Json& servers = reader.Member("TimeServers");
    if (!servers.is_array())
        reader.Fail("TimeServers", "expected an array of \"host\" or \"host:port\" strings");
    // The file's list replaces the default servers and does not add to them, so an empty array
    // leaves the list empty.
    record.TimeServers.clear();
    for (const Json& server : servers)
    {
        if (!server.is_string())
            reader.Fail("TimeServers", "expected an array of \"host\" or \"host:port\" strings");
        const std::string text = server.get<std::string>();
        // Parsed only to reject a malformed entry while the settings are read; the record stores
        // the text itself, not the parsed endpoint.
        if (const auto endpoint = Moltrask::Net::Endpoint::Parse(text, Moltrask::Net::DaytimeClient::kPort); endpoint.HasError())
            reader.Fail("TimeServers", endpoint.Error());
        record.TimeServers.push_back(text);
    }
    reader.Read("DeadlineSeconds", record.DeadlineSeconds);
    reader.Read("MaxAnswerBytes", record.MaxAnswerBytes);
    if (record.DeadlineSeconds <= 0.0f)
        reader.Fail("DeadlineSeconds", "must be above 0");
    if (record.MaxAnswerBytes < 16)
        reader.Fail("MaxAnswerBytes", "must be at least 16");
}

void ReadRecord(SettingsReader& reader, LocalGameServices::Settings& record)
{
    static constexpr std::pair<std::string_view, LocalGameServices::SignInOutcome> kOutcomes[] = {
        {"Succeed", LocalGameServices::SignInOutcome::Succeed}, {"Fail", LocalGameServices::SignInOutcome::Fail}};
    reader.Read("SignIn", record.SignIn, EnumNames<LocalGameServices::SignInOutcome>(kOutcomes));
    reader.Read("SignInDelay", record.SignInDelay);
    if (record.SignInDelay < 0.0f)
        reader.Fail("SignInDelay", "must not be below 0");
}

void ReadRecord(SettingsReader& reader, LeaderboardsController::Settings& record)
{
    reader.Read("LeaderboardId", record.LeaderboardId);
    if (record.LeaderboardId.empty())
        reader.Fail("LeaderboardId", "must not be empty");
    reader.Read("LeaderboardServer", record.LeaderboardServer);
}

// Reads the member called name as a record: the type of the record selects the two-argument
// overload, which reads the fields through a reader of its own. Finish comes last, when every
// field has been read. A new record type needs its own overload above.
template <class Record>
void ReadRecord(SettingsReader& root, std::string_view name, Record& record)
{
    SettingsReader reader = root.Object(name);
    ReadRecord(reader, record);
    reader.Finish();
}
} // namespace

// Builds the quests, levels and skins of one settings document.
class GameSettingsReader
{
public:
    // The root has an empty path. The file name is held by a shared pointer that the nested
    // readers also receive, so an error at any depth can name the file.
    GameSettingsReader(GameSettings& settings, const Json& document, const std::string& file)
        : m_settings(settings), m_root(document, "", std::make_shared<const std::string>(file))
    {
    }

    void Read()
    {
        m_root.Read("PrivacyUrl", m_settings.m_privacyUrl);
        ReadRecord(m_root, "ScoreSystem", m_settings.m_scoreSystem);
        ReadRecord(m_root, "EnemySystem", m_settings.m_enemySystem);
        ReadRecord(m_root, "ComboViewSystem", m_settings.m_comboViewSystem);
        ReadRecord(m_root, "SurvivalAssembler", m_settings.m_survivalAssembler);
        ReadRecord(m_root, "SurvivalTimeScaler", m_settings.m_survivalTimeScaler);
        // Without these records the game keeps the defaults: a video every 200 s of ready house ads.
        if (m_root.Has("CompulsoryAdSystem"))
            ReadRecord(m_root, "CompulsoryAdSystem", m_settings.m_compulsoryAdSystem);
        if (m_root.Has("Ads"))
            ReadRecord(m_root, "Ads", m_settings.m_ads);
        if (m_root.Has("DateTimeHelper"))
            ReadRecord(m_root, "DateTimeHelper", m_settings.m_dateTimeHelper);
        if (m_root.Has("LocalGameServices"))
            ReadRecord(m_root, "LocalGameServices", m_settings.m_localGameServices);
        if (m_root.Has("LeaderboardsController"))
            ReadRecord(m_root, "LeaderboardsController", m_settings.m_leaderboardsController);
        // Must come before the levels and skins, which may refer to these quests by name. Without
        // a Quests member no name can be resolved, and quests have to be written out where they
        // are used.
        if (m_root.Has("Quests"))
        {
            SettingsReader named = m_root.Object("Quests");
            // All names are gathered before the first is resolved, so an entry may refer to
            // another that stands later in the document.
            for (const auto& [name, value] : m_root.Member("Quests").items())
                m_named[name] = &value;
            // Goes through every entry, used or not, so a mistake in a quest that nothing refers
            // to still stops the load.
            for (const auto& [name, value] : m_named)
                ResolveNamed(name, "Quests." + name);
            // The entries were read through other readers, so each is fetched once through this
            // one before its Finish.
            for (const auto& [name, value] : m_named)
                named.Member(name);
            named.Finish();
        }
        ReadLevels();
        ReadSkins();
        m_root.Finish();
    }

private:
    // Hands the quest to the settings and returns a plain pointer to it. The quest is a heap
    // object of its own, so the pointer stays valid when the list grows or the settings are moved.
    // Children are stored before their parent, whose constructor needs their pointers.
    const Quest* Own(std::unique_ptr<Quest> quest)
    {
        m_settings.m_quests.push_back(std::move(quest));
        return m_settings.m_quests.back().get();
    }

    // Returns the quest of a named entry, built at most once, so two levels that use the same name
    // share one quest object. The path is the place that mentions the name and is used for errors
    // about the mention; the quest itself is read under its own path in Quests.
    const Quest* ResolveNamed(const std::string& name, const std::string& path)
    {
        if (const auto done = m_resolved.find(name); done != m_resolved.end())
            return done->second;
        const auto entry = m_named.find(name);
        if (entry == m_named.end())
            SettingsReader::Fail(*m_root.File(), path, "no quest named \"" + name + "\" in Quests");
        // A name stays in m_resolving while its quest is being read, so meeting it again means a
        // loop. If A contains B and B contains A, the second A fails here. Two mentions of A side
        // by side are fine, because the first is already in m_resolved when the second is looked
        // up.
        if (!m_resolving.insert(name).second)
            SettingsReader::Fail(*m_root.File(), path, "the quest \"" + name + "\" contains itself");
        const Quest* quest = ReadQuest(*entry->second, "Quests." + name);
        m_resolving.erase(name);
        m_resolved[name] = quest;
        return quest;
    }

    // A quest object with its Kind, the name of an entry of Quests, or null for none.
    const Quest* ReadQuest(const Json& value, const std::string& path)
    {
        if (value.is_null())
            return nullptr;
        // Counts this call for as long as it runs; the destructor lowers the count on each return
        // and when an exception passes. Since ++d yields d itself, the reference stays bound to
        // m_questDepth. A name resolved for the first time takes two levels, one for the mention
        // and one for the quest object behind it.
        struct Nesting
        {
            int& depth;
            explicit Nesting(int& d) : depth(++d) {}
            ~Nesting() { --depth; }
        } nesting(m_questDepth);
        // Bounds the recursion, which follows the nesting of the document and would otherwise use
        // as much stack as the file asks for. A depth equal to kMaxQuestDepth still passes.
        if (m_questDepth > GameSettings::kMaxQuestDepth)
            SettingsReader::Fail(*m_root.File(), path,
                                 "quests are nested deeper than " + std::to_string(GameSettings::kMaxQuestDepth) + " levels");
        if (value.is_string())
            return ResolveNamed(value.get<std::string>(), path);
        SettingsReader reader(value, path, m_root.File());
        std::string kind;
        reader.Read("Kind", kind);
        const Quest* quest = nullptr;
        if (kind == "QuantityQuest" || kind == "GameplayQuantityQuest")
        {
            // Built on first use and kept, because this table comes from a function and not from a
            // constant like the others.
            static const auto kQuantities = QuantityNames();
            QuestQuantity number{};
            QuestComparison comparison{};
            int quantity = 0;
            reader.Read("Number", number, EnumNames<QuestQuantity>(kQuantities));
            reader.Read("Comparison", comparison, EnumNames<QuestComparison>(kComparisons));
            reader.Read("Quantity", quantity);
            // The two kinds share the three fields above; only the gameplay kind also reads a
            // Type.
            if (kind == "QuantityQuest")
                quest = Own(std::make_unique<QuantityQuest>(number, comparison, quantity));
            else
            {
                GameplayType type{};
                reader.Read("Type", type, EnumNames<GameplayType>(kGameplayTypes));
                quest = Own(std::make_unique<GameplayQuantityQuest>(number, comparison, quantity, type));
            }
        }
        else if (kind == "LogicQuest")
        {
            LogicQuestOperation operation{};
            reader.Read("Operation", operation, EnumNames<LogicQuestOperation>(kOperations));
            const Json& list = reader.Member("Quests");
            if (!list.is_array() || list.empty())
                reader.Fail("Quests", "expected a non-empty array of quests");
            std::vector<const Quest*> quests;
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                const std::string at = reader.PathOf("Quests") + "[" + std::to_string(i) + "]";
                // ReadQuest would return a null pointer for a null entry, so it is refused here:
                // null means no quest for a level or a skin, but not inside a list.
                if (list[i].is_null())
                    SettingsReader::Fail(*m_root.File(), at, "expected a quest");
                quests.push_back(ReadQuest(list[i], at));
            }
            quest = Own(std::make_unique<LogicQuest>(operation, std::move(quests)));
            try
            {
                // Called only for its check, and the result is dropped. The logic_error it may
                // throw is turned into a settings error that names the file and the quest's path.
                QuestUtility::GetContext(quest);
            }
            catch (const std::logic_error& error)
            {
                SettingsReader::Fail(*m_root.File(), path, error.what());
            }
        }
        else if (kind == "UnlockSkinQuest")
        {
            Skinnable skinnable{};
            int id = 0;
            reader.Read("Skinnable", skinnable, EnumNames<Skinnable>(kSkinnables));
            reader.Read("Id", id);
            quest = Own(std::make_unique<UnlockSkinQuest>(skinnable, id));
        }
        else
            reader.Fail("Kind", "expected QuantityQuest, GameplayQuantityQuest, LogicQuest or UnlockSkinQuest, found \"" +
                                    kind + "\"");
        reader.Finish();
        return quest;
    }

    // Reads the levels in the order of the file, which is the order they keep in the settings. Ids
    // must differ but need not follow one another, so 1, 2 and 5 are accepted. Unlike a list of
    // skins, the array may be empty.
    void ReadLevels()
    {
        const Json& levels = m_root.Member("Levels");
        if (!levels.is_array())
            m_root.Fail("Levels", "expected an array of levels");
        std::set<int> ids;
        for (std::size_t i = 0; i < levels.size(); ++i)
        {
            const std::string path = "Levels[" + std::to_string(i) + "]";
            SettingsReader reader(levels[i], path, m_root.File());
            Level level;
            int id = 0;
            std::string description;
            float seconds = 0.0f;
            reader.Read("Id", id);
            reader.Read("Description", description);
            reader.Read("SecondsPerInterval", seconds, Level::kSecondsPerIntervalRange);
            // insert reports false for an id already present, so with ids 3, 4 and 3 the third
            // level fails.
            if (!ids.insert(id).second)
                reader.Fail("Id", "the id " + std::to_string(id) + " is used by an earlier level");
            level.SetId(id);
            level.SetDescription(std::move(description));
            level.SetSecondsPerInterval(seconds);
            // A null Quest gives the level a null quest pointer, a string refers to an entry of
            // Quests, and an object is built for this level alone.
            level.SetQuest(ReadQuest(reader.Member("Quest"), reader.PathOf("Quest")));
            reader.Finish();
            m_settings.m_levels.push_back(std::move(level));
        }
    }

    // Goes by the table of kinds and not by the document, so every kind must have its non-empty
    // list. Ids are compared within one kind only; an eye and a thorn may both have id 1.
    void ReadSkins()
    {
        SettingsReader skins = m_root.Object("Skins");
        for (const auto& [name, kind] : kSkinnables)
        {
            const Json& list = skins.Member(name);
            if (!list.is_array() || list.empty())
                skins.Fail(name, "expected a non-empty array of skins");
            std::vector<Skin> result;
            std::set<int> ids;
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                const std::string path = skins.PathOf(name) + "[" + std::to_string(i) + "]";
                SettingsReader reader(list[i], path, m_root.File());
                Skin skin;
                int id = 0;
                std::string description;
                reader.Read("Id", id);
                reader.Read("Description", description);
                if (id < 0)
                    reader.Fail("Id", "must not be negative");
                if (!ids.insert(id).second)
                    reader.Fail("Id", "the id " + std::to_string(id) + " is used by an earlier skin");
                skin.SetId(id);
                skin.SetDescription(std::move(description));
                // Covers both forms of the sprite. Only a format error is translated, so that it
                // is reported at this skin's Sprite; other exceptions pass through unchanged.
                try
                {
                    // A name stands for a picture of the skins' bundle, drawn in once that is read.
                    const Json& sprite = reader.Member("Sprite");
                    skin.SetSprite(std::make_shared<Engine::Sprite>(
                        sprite.is_string() ? Engine::Sprite({}, sprite.get<std::string>()) : Engine::SpriteJson::FromJson(sprite)));
                }
                catch (const Engine::SpriteFormatError& error)
                {
                    reader.Fail("Sprite", error.what());
                }
                skin.SetQuest(ReadQuest(reader.Member("Quest"), reader.PathOf("Quest")));
                reader.Finish();
                result.push_back(std::move(skin));
            }
            // Every save unlocks and selects id 0 of each kind; without it nothing could be drawn.
            if (!ids.contains(0))
                skins.Fail(name, "no skin has the default id 0");
            // The list is handed over only when every skin in it has been read and id 0 was found.
            m_settings.m_skins.SetSkins(kind, std::move(result));
        }
        skins.Finish();
    }

    // Filled in place, so a failure leaves it half filled; Parse then drops it along with the
    // exception.
    GameSettings& m_settings;
    SettingsReader m_root;
    // The entries of Quests by name, as pointers into the document, which must stay alive and
    // unchanged while this reader is in use.
    std::map<std::string, const Json*> m_named;
    // The named quests already built. The settings own them.
    std::map<std::string, const Quest*> m_resolved;
    // The names whose quests are being read at this moment, from the outermost inwards; used to
    // detect a quest that contains itself.
    std::set<std::string> m_resolving;
    // The number of ReadQuest calls now running that were given something other than null.
    int m_questDepth = 0;
};

// Clears the static pointer only if it refers to this object, so destroying settings that were
// never installed does not disconnect the installed ones.
GameSettings::~GameSettings()
{
    if (s_instance == this)
        s_instance = nullptr;
}

GameSettings GameSettings::Parse(std::string_view text, const std::string& fileName)
{
    // Checked on the raw text, so that a document over the limits never reaches the parser. An
    // empty result means that the text is within them.
    if (const std::string excess = kLimits.Check(text); !excess.empty())
        throw SettingsError(fileName + ": the file is " + excess);
    // The last argument turns the library's parse exceptions off, so bad text gives a discarded
    // value, which the next test turns into a SettingsError with the file's name.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw SettingsError(fileName + ": not valid JSON");
    GameSettings settings;
    // The reader lives only for this statement and so never outlasts the document it points into.
    GameSettingsReader(settings, document, fileName).Read();
    return settings;
}

// The whole path goes into the error messages, both for a file that gives no text and for faults
// found by Parse.
GameSettings GameSettings::Load(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Engine::FileSystem::Default().ReadAll(file);
    if (!text)
        throw SettingsError(file.string() + ": the settings file is missing");
    return Parse(*text, file.string());
}

GameSettings GameSettings::LoadFromResources() { return Load(Engine::Resources::Folder() / kFileName); }

void GameSettings::InstallBindings(Engine::Container& container)
{
    // From here on PrivacyUrl answers from this object, and the settings installed last take over
    // from earlier ones. The object must not be moved afterwards, because the pointer would keep
    // the old address.
    s_instance = this;
    // Each record is bound separately, so a system can ask for its own settings without knowing
    // this class. The skins and levels are not bound here; GameInstaller does that.
    container.BindInstance(m_scoreSystem);
    container.BindInstance(m_enemySystem);
    container.BindInstance(m_comboViewSystem);
    container.BindInstance(m_survivalAssembler);
    container.BindInstance(m_survivalTimeScaler);
    container.BindInstance(m_compulsoryAdSystem);
    container.BindInstance(m_ads);
    container.BindInstance(m_dateTimeHelper);
    container.BindInstance(m_localGameServices);
    container.BindInstance(m_leaderboardsController);
}

// Throws when no settings are installed, which is also the case once the installed object has been
// destroyed. The returned reference is valid only as long as that object lives.
const std::string& GameSettings::PrivacyUrl()
{
    if (s_instance == nullptr)
        throw std::logic_error("GameSettings.PrivacyUrl read before GameSettings installed");
    return s_instance->m_privacyUrl;
}
} // namespace Zarnith
