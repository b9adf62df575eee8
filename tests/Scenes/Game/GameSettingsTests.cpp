/*
 * Checks how the game's settings document is parsed, validated and handed to the container. Most
 * tests start from one small valid document and change a single piece of its text, so that an
 * error can only come from that change. ErrorOf turns the outcome of parsing into a string, which
 * is then compared with the expected message. The remaining tests load the shipped file and a path
 * that does not exist.
 */
#include <gtest/gtest.h>

#include "Scenes/Game/GameSettings.h"
#include "Persistence/SettingsReader.h"
#include "Platform/Engine/Injection/Container.h"
#include "Progression/LogicQuest.h"
#include "Progression/QuantityQuest.h"
#include "Progression/QuestUtility.h"

using namespace Zarnith;

namespace
{
// Valid as it stands, and kept close to the limits the error cases cross: the probabilities add up
// to 1 (0.4 + 0.4 + 0.2, and 0.3 + 0.7 + 0 for the final ones), each kind of skin has an id 0, and
// the quest "Ten" is used by both the level and the Bonus skin. With matches this text literally,
// so a change of spacing or of a number here must be repeated in the cases below.
const char* kMinimal = R"({
    "PrivacyUrl": "https://example/privacy",
    "ScoreSystem": {"LostPointsOnComboBreak": 5, "ComboStart": 3, "MaxCombo": 5},
    "EnemySystem": {"WaitIntervalsAfterLevelFinished": 4, "WaitAfterLevelFinished": 1.5},
    "ComboViewSystem": {"FromY": 1, "ToY": 2, "TotalDuration": 1, "FadeDuration": 0.25,
                        "PositiveColor": [0, 1, 0, 1], "NegativeColor": [1, 0, 0, 1], "RecordColor": [1, 1, 0, 1]},
    "SurvivalAssembler": {"BonusProbability": 0.4, "EnemyProbability": 0.4, "EmptyProbability": 0.2,
                          "FinalBonusProbability": 0.3, "FinalEnemyProbability": 0.7, "FinalEmptyProbability": 0,
                          "IntervalsBeforeMaxDifficulty": 200, "SecondsPerInterval": 0.45},
    "SurvivalTimeScaler": {"FinalSpeedMultiplier": 1.6, "DurationBeforeMaxDifficulty": -90},
    "Quests": {"Ten": {"Kind": "QuantityQuest", "Number": "BonusCollected", "Comparison": "AtLeast", "Quantity": 10}},
    "Levels": [{"Id": 1, "Description": "One", "SecondsPerInterval": 0.5, "Quest": "Ten"}],
    "Skins": {
        "Eye": [{"Id": 0, "Description": "e", "Quest": null, "Sprite": {"Shapes": [{"Shape": "Circle", "Radius": 1}]}}],
        "Bonus": [{"Id": 0, "Description": "b", "Quest": "Ten", "Sprite": {"Shapes": [{"Shape": "Circle", "Radius": 1}]}}],
        "Enemy": [{"Id": 0, "Description": "n", "Quest": null, "Sprite": {"Shapes": [{"Shape": "Circle", "Radius": 1}]}}],
        "Thorn": [{"Id": 0, "Description": "t", "Quest": null, "Sprite": {"Shapes": [{"Shape": "Circle", "Radius": 1}]}}]
    }
})";

// The minimal document with one textual replacement.
std::string With(std::string_view from, std::string_view to)
{
    std::string text = kMinimal;
    // The first match is the one replaced, so the pattern must be specific enough.
    // "SecondsPerInterval": 0.5 passes over the earlier 0.45 and hits the level, and the shape
    // pattern, which occurs four times, changes the Eye skin only.
    const std::size_t at = text.find(from);
    // A pattern that is no longer in the document is reported with its text; replace then throws
    // std::out_of_range for the position npos, so the unchanged document is never tested by
    // mistake.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Only SettingsError is caught: another kind of exception escapes and fails the test. A document
// that parses gives "no error", which none of the expected messages match.
std::string ErrorOf(const std::string& text)
{
    try
    {
        GameSettings::Parse(text, "GameSettings.json");
    }
    catch (const SettingsError& error)
    {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(GameSettings, TheShippedFileLoads)
{
    // The values checked are loose on purpose of tuning: a positive combo limit, at least one
    // level, and the skin with the default id 0 for each kind.
    GameSettings settings = GameSettings::LoadFromResources();
    EXPECT_GT(settings.ScoreSystemSettings().MaxCombo, 0);
    EXPECT_FALSE(settings.Levels().empty());
    for (Skinnable kind : kAllSkinnables)
        EXPECT_NE(settings.Skins().FindSkin(kind, 0), nullptr) << ToString(kind);
}

TEST(GameSettings, ReadsRecordsLevelsSkinsAndSharedQuests)
{
    GameSettings settings = GameSettings::Parse(kMinimal, "GameSettings.json");
    EXPECT_EQ(settings.ScoreSystemSettings().LostPointsOnComboBreak, 5);
    EXPECT_FLOAT_EQ(settings.EnemySystemSettings().WaitAfterLevelFinished, 1.5f);
    ASSERT_EQ(settings.Levels().size(), 1u);
    EXPECT_FLOAT_EQ(settings.Levels()[0].SecondsPerInterval(), 0.5f);
    // The address is kept to show that the level and the skin refer to one quest object, not to
    // two equal ones.
    const Quest* ten = settings.Levels()[0].Quest();
    EXPECT_EQ(settings.Skins().GetSkins(Skinnable::Bonus)[0].Quest(), ten) << "a named quest is shared";
    EXPECT_EQ(dynamic_cast<const QuantityQuest*>(ten)->Quantity(), 10);
    EXPECT_EQ(settings.Skins().GetSkins(Skinnable::Eye)[0].Sprite()->Shapes().size(), 1u);

    Engine::Container container;
    settings.InstallBindings(container);
    container.Build();
    // The same address means that the container hands out the record inside the settings object,
    // so the settings must outlive the container; here they are declared first and destroyed last.
    EXPECT_EQ(&container.Resolve<ScoreSystem::Settings>(), &settings.ScoreSystemSettings());
    EXPECT_EQ(container.Resolve<ComboViewSystem::Settings>().RecordColor, Engine::Color(1, 1, 0, 1));
    // Unlike the other getters this one is static, so the address is read without a settings
    // object at hand.
    EXPECT_EQ(GameSettings::PrivacyUrl(), "https://example/privacy");
}

TEST(GameSettings, BadDataIsAnErrorNamingTheFileAndTheKey)
{
    struct Case
    {
        std::string text;
        // The beginning of the expected error; a case may leave out the tail, such as the value
        // found or the JSON parser's own details.
        const char* message;
    };
    // Each case breaks one rule while the others still hold where possible. The unknown MaxCombos
    // is added beside a valid MaxCombo. An EmptyProbability of 0.5 lies in range but gives 0.4 +
    // 0.4 + 0.5 = 1.3. The final probabilities 0, 0 and 1 add up correctly and fail only because
    // nothing could spawn. A BonusProbability of 7 would also spoil the sum, so its message shows
    // that the range is checked first. Replacing "Ten" by a LogicQuest over "Ten" makes the
    // shortest possible cycle.
    const Case cases[] = {
        {With("\"MaxCombo\": 5", "\"MaxCombo\": 5, \"MaxCombos\": 1"), "GameSettings.json: ScoreSystem.MaxCombos: unknown key"},
        {With("\"MaxCombo\": 5", "\"MaxCombo\": \"5\""), "GameSettings.json: ScoreSystem.MaxCombo: expected a 32-bit integer, found \"5\""},
        {With(", \"MaxCombo\": 5", ""), "GameSettings.json: ScoreSystem.MaxCombo: missing"},
        {With("\"PrivacyUrl\"", "\"Privacy\""), "GameSettings.json: PrivacyUrl: missing"},
        {With("\"Comparison\": \"AtLeast\"", "\"Comparison\": \"Most\""),
         "GameSettings.json: Quests.Ten.Comparison: expected one of AtMost, Equals, AtLeast, found \"Most\""},
        {With("\"Quest\": \"Ten\"}]", "\"Quest\": \"Eleven\"}]"), "GameSettings.json: Levels[0].Quest: no quest named \"Eleven\" in Quests"},
        {With("\"SecondsPerInterval\": 0.5", "\"SecondsPerInterval\": 0"),
         "GameSettings.json: Levels[0].SecondsPerInterval: must lie between 0.05 and 10, found 0"},
        {With("\"SecondsPerInterval\": 0.5", "\"SecondsPerInterval\": 1e-30"),
         "GameSettings.json: Levels[0].SecondsPerInterval: must lie between 0.05 and 10"},
        {With("\"SecondsPerInterval\": 0.45", "\"SecondsPerInterval\": 1e-30"),
         "GameSettings.json: SurvivalAssembler.SecondsPerInterval: must lie between 0.05 and 10"},
        {With("\"WaitIntervalsAfterLevelFinished\": 4", "\"WaitIntervalsAfterLevelFinished\": 2147483647"),
         "GameSettings.json: EnemySystem.WaitIntervalsAfterLevelFinished: must lie between 0 and 64"},
        {With("\"MaxCombo\": 5", "\"MaxCombo\": -5"), "GameSettings.json: ScoreSystem.MaxCombo: must lie between 0 and 1000"},
        {With("\"TotalDuration\": 1", "\"TotalDuration\": 1e30"), "GameSettings.json: ComboViewSystem.TotalDuration: must lie between"},
        {With("\"BonusProbability\": 0.4", "\"BonusProbability\": 7"),
         "GameSettings.json: SurvivalAssembler.BonusProbability: must lie between 0 and 1"},
        {With("{\"Id\": 0, \"Description\": \"t\"", "{\"Id\": 1, \"Description\": \"t\""), "GameSettings.json: Skins.Thorn: no skin has the default id 0"},
        {With("\"Shape\": \"Circle\", \"Radius\": 1", "\"Shape\": \"Circle\", \"Radius\": 1, \"Sides\": 3"),
         "GameSettings.json: Skins.Eye[0].Sprite: "},
        {With("\"Kind\": \"QuantityQuest\"", "\"Kind\": \"Quest\""), "GameSettings.json: Quests.Ten.Kind: expected QuantityQuest"},
        {With("{\"Kind\": \"QuantityQuest\", \"Number\": \"BonusCollected\", \"Comparison\": \"AtLeast\", \"Quantity\": 10}",
              "{\"Kind\": \"LogicQuest\", \"Operation\": \"OR\", \"Quests\": [\"Ten\"]}"),
         "GameSettings.json: Quests.Ten.Quests[0]: the quest \"Ten\" contains itself"},
        {With("\"RecordColor\": [1, 1, 0, 1]", "\"RecordColor\": [1, 1, 0]"),
         "GameSettings.json: ComboViewSystem.RecordColor: expected a colour [r, g, b, a], found [1,1,0]"},
        {With("\"IntervalsBeforeMaxDifficulty\": 200", "\"IntervalsBeforeMaxDifficulty\": 0"),
         "GameSettings.json: SurvivalAssembler.IntervalsBeforeMaxDifficulty: must lie between 1 and 1000000"},
        {With("\"FinalSpeedMultiplier\": 1.6", "\"FinalSpeedMultiplier\": -1"),
         "GameSettings.json: SurvivalTimeScaler.FinalSpeedMultiplier: must lie between 0.1 and 10"},
        {With("\"FinalSpeedMultiplier\": 1.6", "\"FinalSpeedMultiplier\": 1e30"),
         "GameSettings.json: SurvivalTimeScaler.FinalSpeedMultiplier: must lie between 0.1 and 10"},
        {With("\"EmptyProbability\": 0.2", "\"EmptyProbability\": 0.5"),
         "GameSettings.json: SurvivalAssembler.EmptyProbability: BonusProbability, EnemyProbability and EmptyProbability add up to 1.3, not 1"},
        {With("\"FinalBonusProbability\": 0.3, \"FinalEnemyProbability\": 0.7, \"FinalEmptyProbability\": 0",
              "\"FinalBonusProbability\": 0, \"FinalEnemyProbability\": 0, \"FinalEmptyProbability\": 1"),
         "GameSettings.json: SurvivalAssembler.FinalEmptyProbability: leaves no enemy or bonus to spawn"},
        {"[1]", "GameSettings.json: (root): expected an object"},
        {"{", "GameSettings.json: not valid JSON"},
    };
    for (const Case& c : cases)
    {
        const std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; the file name and the path of the key must therefore come first in the message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(GameSettings, DeepOrHugeDocumentsAreRefusedBeforeTheyAreWalked)
{
    // Twenty named quests, each a LogicQuest over the next: deeper than any designer needs.
    std::string chain;
    // Q0 refers to Q1 and so on up to Q19, which refers to "Ten". All the names exist and nothing
    // loops, so depth is the only thing left to refuse: 20 logic quests against a limit of 16. The
    // trailing comma lets the chain be spliced in before "Ten".
    for (int i = 0; i < 20; ++i)
        chain += "\"Q" + std::to_string(i) + "\": {\"Kind\": \"LogicQuest\", \"Operation\": \"AND\", \"Quests\": [\"" +
                 (i == 19 ? std::string("Ten") : "Q" + std::to_string(i + 1)) + "\"]}, ";
    // The brackets are balanced, so the first text is well-formed JSON and fails for its nesting
    // alone. The second holds a string of 5u << 20 = 5,242,880 characters, and its message is cut
    // before the size.
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        {std::string(30000, '[') + std::string(30000, ']'), "GameSettings.json: the file is nested deeper than 64 levels"},
        {With("\"https://example/privacy\"", "\"" + std::string(5u << 20, 'x') + "\""), "GameSettings.json: the file is "},
        {With("\"Ten\": {\"Kind\"", chain + "\"Ten\": {\"Kind\""), "quests are nested deeper than 16 levels"},
    };
    for (const auto& c : cases)
    {
        const std::string error = ErrorOf(c.text);
        // The message may stand anywhere, since the one about quests is given without its file and
        // key. The output is limited to 300 characters to keep a failure readable.
        EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 300);
    }
}

TEST(GameSettings, LogicQuestsMixingContextsAreRejected)
{
    // Shows as well that a quest may be written in place instead of being named. The pattern ends
    // in }], which only the level's reference has; the Bonus skin's is followed by its sprite. The
    // new quest joins "Ten", a QuantityQuest, with a GameplayQuantityQuest.
    const std::string text = With(
        "\"Quest\": \"Ten\"}]",
        "\"Quest\": {\"Kind\": \"LogicQuest\", \"Operation\": \"OR\", \"Quests\": [\"Ten\", {\"Kind\": "
        "\"GameplayQuantityQuest\", \"Number\": \"Score\", \"Comparison\": \"AtLeast\", \"Quantity\": 1, \"Type\": \"Level\"}]}}]");
    // Compared in full, unlike the tables above: the error names the level's quest as a whole, not
    // one of its parts.
    EXPECT_EQ(ErrorOf(text), "GameSettings.json: Levels[0].Quest: Logic quest contains subquests with different contexts");
}

TEST(GameSettings, AMissingFileIsAClearError)
{
    // An unreadable file has to arrive as the same exception type as bad content, so a caller
    // needs one handler for both.
    EXPECT_THROW(GameSettings::Load("/nonexistent/GameSettings.json"), SettingsError);
}
