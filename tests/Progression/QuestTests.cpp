/*
 * Checks how quests are judged against a save or against a single run, and how QuestResolver turns
 * the outcome into level results and unlocked skins. Quests are built through the fixture, which
 * owns them, and are compared with m_save.State() or with stats from RunStats. The resolver reacts
 * to the save's events, so some unlocks happen inside calls such as LogInAt or UnlockSkin, while
 * quests about a run are judged when AwardGameplay is called. Skins and resolver therefore have to
 * be in place before the event that should unlock something.
 */
#include <gtest/gtest.h>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/Debug.h"
#include "Progression/ICompleteLevelQuest.h"
#include "Progression/QuestResolver.h"
#include "Progression/QuestUtility.h"
#include "Progression/ProgressionFixture.h"

using namespace Zarnith;
using Q = QuestQuantity;
using C = QuestComparison;

namespace
{
// The least a GameplayState needs from its host: it hands out one level and ignores the callbacks.
// The level is not owned and must outlive the host. Survival runs in these tests pass a null host
// instead.
class LevelHost final : public IGameplayHost
{
public:
    explicit LevelHost(const Level* level) : m_level(level) {}
    const Level* CurrentLevel() const override { return m_level; }
    void OnGameplayStateCreated(GameplayState&) override {}
    void OnGameplayStateDestroyed(GameplayState&) override {}
    void ExitGameplay() override {}

private:
    const Level* m_level;
};

// A quest for completing one level in one mode. Being local to this file, it can only be
// recognised through ICompleteLevelQuest, so it shows that the check relies on the interface and
// not on a concrete class.
class CompleteLevel final : public Quest, public ICompleteLevelQuest
{
public:
    CompleteLevel(int id, GameplayMode mode) : m_id(id), m_mode(mode) {}
    int Id() const override { return m_id; }
    GameplayMode Mode() const override { return m_mode; }

private:
    int m_id;
    GameplayMode m_mode;
};

// Counts left out are 0, and for a level 0 deaths means that the player survived. The mode is not
// set here; LevelResults sets it afterwards.
GameplayStats RunStats(GameplayType type, int score, int bonusCollected = 0, int deaths = 0)
{
    GameplayStats stats;
    stats.SetType(type);
    stats.SetScore(score);
    stats.SetBonusCollected(bonusCollected);
    stats.SetDeaths(deaths);
    return stats;
}

// Google Test builds a new object for each test, so every test starts with its own save, skin
// database and list of quests.
class QuestTest : public ::testing::Test, protected TestSupport::ProgressionFixture
{
};
} // namespace

TEST_F(QuestTest, ContextsAndTheirFilter)
{
    // At least 0 points is met by any of the scores used here, so the results below depend on the
    // context and not on the score.
    const Quest* gameplay = Make<GameplayQuantityQuest>(Q::Score, C::AtLeast, 0, GameplayType::Survival);
    const Quest* global = Make<QuantityQuest>(Q::Score, C::AtLeast, 0);
    // The only plain quest sits two levels down, so its context has to be found through both logic
    // quests.
    const Quest* nested = Make<LogicQuest>(LogicQuestOperation::AND,
                                           std::vector<const Quest*>{Make<LogicQuest>(LogicQuestOperation::OR,
                                                                                      std::vector<const Quest*>{gameplay})});
    const Quest* mixed = Make<LogicQuest>(LogicQuestOperation::OR, std::vector<const Quest*>{gameplay, global});
    EXPECT_EQ(QuestUtility::GetContext(gameplay), QuestContext::Gameplay);
    EXPECT_EQ(QuestUtility::GetContext(global), QuestContext::Global);
    EXPECT_EQ(QuestUtility::GetContext(nested), QuestContext::Gameplay);
    EXPECT_EQ(QuestUtility::GetContext(Make<UnlockSkinQuest>(Skinnable::Eye, 0)), QuestContext::Global);
    EXPECT_EQ(QuestUtility::GetContext(nullptr), QuestContext::Global);
    try
    {
        // Getting past this call means that nothing was thrown, which FAIL reports. An exception
        // that is not a logic_error escapes the catch and fails the test as well.
        QuestUtility::GetContext(mixed);
        FAIL();
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Logic quest contains subquests with different contexts");
    }

    const GameplayStats run = RunStats(GameplayType::Survival, 5);
    EXPECT_TRUE(QuestUtility::IsQuestComplete(gameplay, run, QuestContext::Gameplay));
    // The score condition holds, so only the context filter can make this false.
    EXPECT_FALSE(QuestUtility::IsQuestComplete(gameplay, run, QuestContext::Global));
    EXPECT_TRUE(QuestUtility::IsQuestComplete(global, m_save.State(), QuestContext::All));
    // A null quest counts as Global in GetContext, yet it is never complete, even with the filter
    // open to all contexts.
    EXPECT_FALSE(QuestUtility::IsQuestComplete(nullptr, m_save.State(), QuestContext::All));
}

TEST_F(QuestTest, QuantityComparisonsAndSources)
{
    // What the rows about the save read: a score of 7, one death and one game played from this
    // run, and one day from the login below.
    m_save.RegisterGameplayStats(RunStats(GameplayType::Survival, 7, 0, 1));
    m_save.LogInAt(0);
    // Never registered in the save, so its score of 3 cannot leak into the rows that expect 7.
    const GameplayStats run = RunStats(GameplayType::Survival, 3);
    struct Case
    {
        // Selects both the class of the quest and the stats it is compared with.
        bool gameplay;
        Q number;
        C comparison;
        int quantity;
        bool expected;
    };
    // The save already has four skins, the default one of each kind, without unlocking anything.
    // The last row uses a comparison outside the enum: it must be false although the run's score
    // is exactly 3.
    const Case cases[] = {
        {false, Q::Deaths, C::AtMost, 0, false}, // one death registered
        {false, Q::Deaths, C::Equals, 1, true},
        {false, Q::Score, C::AtLeast, 7, true},
        {false, Q::BestScore, C::AtLeast, 8, false},
        {false, Q::SkinsUnlockedCount, C::Equals, 4, true},
        {false, Q::GamesPlayed, C::Equals, 1, true},
        {false, Q::DaysLoggedIn, C::AtLeast, 1, true},
        {false, Q::LevelsCompletedCount, C::AtMost, 0, true},
        {true, Q::Score, C::AtMost, 3, true},
        {true, Q::Score, C::AtLeast, 4, false},
        {true, Q::GamesPlayed, C::AtMost, 0, true}, // not in a run: reads 0
        {true, Q::GamesPlayed, C::AtLeast, 1, false},
        {true, Q::Score, static_cast<C>(7), 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.number)) + (c.gameplay ? " of the run" : " of the save"));
        // The cast settles the type of the whole conditional, as the two branches give pointers to
        // different quest classes.
        const Quest* quest = c.gameplay ? static_cast<const Quest*>(Make<GameplayQuantityQuest>(
                                              c.number, c.comparison, c.quantity, GameplayType::Survival))
                                        : Make<QuantityQuest>(c.number, c.comparison, c.quantity);
        const IStats& stats = c.gameplay ? static_cast<const IStats&>(run) : m_save.State();
        EXPECT_EQ(QuestUtility::IsQuestComplete(quest, stats, QuestContext::All), c.expected);
    }
    // Starts after the table, whose rows also ask a run for GamesPlayed, so only the evaluation
    // below can supply the expected message.
    Engine::LogCapture log;
    QuestUtility::IsQuestComplete(Make<GameplayQuantityQuest>(Q::BestScore, C::AtMost, 0, GameplayType::Survival), run,
                                  QuestContext::All);
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Quantity BestScore is not a CommonQuantity"));
}

TEST_F(QuestTest, AFreshSaveHasNoDeaths)
{
    // With no run registered the count reads 0, which already satisfies at most 0.
    EXPECT_TRUE(QuestUtility::IsQuestComplete(Make<QuantityQuest>(Q::Deaths, C::AtMost, 0), m_save.State(),
                                              QuestContext::Global));
}

TEST_F(QuestTest, LogicQuestsShortCircuitAndEmptyLists)
{
    // The score of a fresh save is 0, so at least 0 is true and at least 1 is false.
    const Quest* yes = Make<QuantityQuest>(Q::Score, C::AtLeast, 0);
    const Quest* no = Make<QuantityQuest>(Q::Score, C::AtLeast, 1);
    const auto logic = [&](LogicQuestOperation operation, std::vector<const Quest*> quests) {
        return QuestUtility::IsQuestComplete(Make<LogicQuest>(operation, std::move(quests)), m_save.State(),
                                             QuestContext::Global);
    };
    EXPECT_TRUE(logic(LogicQuestOperation::OR, {no, yes}));
    EXPECT_FALSE(logic(LogicQuestOperation::OR, {no, no}));
    // Without subquests OR has nothing that could make it true, and AND has nothing that could
    // make it false.
    EXPECT_FALSE(logic(LogicQuestOperation::OR, {}));
    EXPECT_TRUE(logic(LogicQuestOperation::AND, {}));
    EXPECT_FALSE(logic(LogicQuestOperation::AND, {yes, no}));
    EXPECT_TRUE(logic(LogicQuestOperation::AND, {yes, yes}));
}

TEST_F(QuestTest, PossessionQuests)
{
    Level level;
    level.SetId(2);
    m_save.CompleteLevel(&level, GameplayMode::Spiral);
    // Same level id in both, so only the mode can tell them apart: completion is kept for each
    // mode separately.
    CompleteLevel spiral(2, GameplayMode::Spiral), normal(2, GameplayMode::Normal);
    EXPECT_TRUE(QuestUtility::IsQuestComplete(&spiral, m_save.State(), QuestContext::Global));
    EXPECT_FALSE(QuestUtility::IsQuestComplete(&normal, m_save.State(), QuestContext::Global));
    // Skin 0 is owned from the start, skin 1 is not. The answer comes from the save; the skin
    // database is still empty here.
    EXPECT_TRUE(QuestUtility::IsQuestComplete(Make<UnlockSkinQuest>(Skinnable::Thorn, 0), m_save.State(),
                                              QuestContext::Global));
    EXPECT_FALSE(QuestUtility::IsQuestComplete(Make<UnlockSkinQuest>(Skinnable::Thorn, 1), m_save.State(),
                                               QuestContext::Global));
}

TEST_F(QuestTest, LoginDaySkinUnlocksAtTheThirdDayOnly)
{
    // The skin with this condition gets id 1, as AddSkins puts a skin 0 without a condition in
    // front.
    AddSkins(Skinnable::Eye, {Make<QuantityQuest>(Q::DaysLoggedIn, C::AtLeast, 3)});
    QuestResolver resolver(m_save, m_database);
    std::vector<int> unlockedAtLogin;
    m_save.LoggedIn.Add([&] { unlockedAtLogin.push_back(m_save.IsSkinUnlocked(Skinnable::Eye, 1)); });
    // Times are in seconds and a day has 86400, so the three logins fall on days 0, 1 and 2.
    m_save.LogInAt(0);
    m_save.LogInAt(86400);
    // A finished run gives the resolver another occasion to look at the quests, with the count
    // still at 2 of 3 days.
    m_save.RegisterGameplayStats(RunStats(GameplayType::Survival, 100));
    EXPECT_FALSE(m_save.IsSkinUnlocked(Skinnable::Eye, 1)) << "a game over with two days unlocks nothing";
    m_save.LogInAt(2 * 86400);
    EXPECT_TRUE(m_save.IsSkinUnlocked(Skinnable::Eye, 1));
}

TEST_F(QuestTest, GameplayScoreSkinUnlocksOnlyInSurvival)
{
    AddSkins(Skinnable::Bonus, {Make<GameplayQuantityQuest>(Q::Score, C::AtLeast, 50, GameplayType::Survival)});
    QuestResolver resolver(m_save, m_database);
    Level level;
    // The score condition is met, but the quest is about the save and not about the run, so the
    // level cannot be won with it.
    level.SetQuest(Make<QuantityQuest>(Q::Score, C::AtLeast, 0));
    LevelHost levelHost(&level);
    // 80 points are more than the 50 the skin asks for, so only the kind of run can keep it
    // locked.
    GameplayStats levelRun = RunStats(GameplayType::Level, 80);
    GameplayState levelState(&levelHost, &levelRun);
    EXPECT_EQ(resolver.AwardGameplay(levelState), GameplayResult::LevelFailed) << "a global level quest";
    m_save.RegisterGameplayStats(levelRun);
    EXPECT_FALSE(m_save.IsSkinUnlocked(Skinnable::Bonus, 1));

    // One point short of the condition; the second award, at 50, meets it exactly.
    GameplayStats survival = RunStats(GameplayType::Survival, 49);
    GameplayState survivalState(nullptr, &survival);
    EXPECT_EQ(resolver.AwardGameplay(survivalState), GameplayResult::SurvivalLost);
    EXPECT_FALSE(m_save.IsSkinUnlocked(Skinnable::Bonus, 1));
    // The state holds a pointer to these stats, so the next award sees the new score without a new
    // state.
    survival.SetScore(50);
    resolver.AwardGameplay(survivalState);
    EXPECT_TRUE(m_save.IsSkinUnlocked(Skinnable::Bonus, 1));
}

// "Lose no bonus in a level" unlocks after a level, never after survival; a survival quest never
// after a level, however well the level went.
TEST_F(QuestTest, AGameplaySkinQuestCountsInRunsOfItsOwnKindOnly)
{
    // A survival run without lost bonuses meets the first condition too, as its count is 0; only
    // its kind stops it from unlocking skin 1.
    AddSkins(Skinnable::Bonus, {Make<GameplayQuantityQuest>(Q::BonusKilled, C::AtMost, 0, GameplayType::Level),
                                Make<GameplayQuantityQuest>(Q::Score, C::AtLeast, 10, GameplayType::Survival)});
    QuestResolver resolver(m_save, m_database);
    GameplayStats survival = RunStats(GameplayType::Survival, 10);
    GameplayState survivalState(nullptr, &survival);
    resolver.AwardGameplay(survivalState);
    EXPECT_FALSE(m_save.IsSkinUnlocked(Skinnable::Bonus, 1)) << "a level's quest after survival";
    EXPECT_TRUE(m_save.IsSkinUnlocked(Skinnable::Bonus, 2));

    // Added only now, because the survival run above, with its 10 points, would have unlocked this
    // skin.
    AddSkins(Skinnable::Eye, {Make<GameplayQuantityQuest>(Q::Score, C::AtLeast, 10, GameplayType::Survival)});
    Level level;
    level.SetQuest(Make<QuantityQuest>(Q::Score, C::AtLeast, 0));
    LevelHost levelHost(&level);
    GameplayStats levelRun = RunStats(GameplayType::Level, 80, 0, 1); // lost to an enemy, no bonus lost
    GameplayState levelState(&levelHost, &levelRun);
    // A death decides before the quest does: the same kind of level quest without a death gives
    // LevelFailed. Skin quests are judged even though the level was lost.
    EXPECT_EQ(resolver.AwardGameplay(levelState), GameplayResult::LevelLost);
    EXPECT_TRUE(m_save.IsSkinUnlocked(Skinnable::Bonus, 1)) << "a level's quest after a level";
    EXPECT_FALSE(m_save.IsSkinUnlocked(Skinnable::Eye, 1)) << "a survival quest after a level";
}

TEST_F(QuestTest, LevelResults)
{
    QuestResolver resolver(m_save, m_database);
    Level level;
    level.SetId(7);
    level.SetQuest(Make<GameplayQuantityQuest>(Q::BonusCollected, C::AtLeast, 10, GameplayType::Level));
    LevelHost host(&level);
    struct Case
    {
        int collected;
        int deaths;
        GameplayMode mode;
        GameplayResult expected;
    };
    // The quest asks for 10 bonuses: 9 without a death fail the goal, 10 with a death lose the
    // level, and only 10 without a death complete it.
    const Case cases[] = {
        {9, 0, GameplayMode::Normal, GameplayResult::LevelFailed},
        {10, 1, GameplayMode::Normal, GameplayResult::LevelLost},
        {10, 0, GameplayMode::Spiral, GameplayResult::LevelCompleted},
    };
    for (const Case& c : cases)
    {
        GameplayStats stats = RunStats(GameplayType::Level, 0, c.collected, c.deaths);
        stats.SetMode(c.mode);
        GameplayState state(&host, &stats);
        EXPECT_EQ(resolver.AwardGameplay(state), c.expected) << c.collected << " bonuses, " << c.deaths << " deaths";
    }
    // Only the Spiral row completed the level. The two Normal rows ran on the same save and must
    // have recorded nothing.
    EXPECT_TRUE(m_save.IsLevelComplete(&level, GameplayMode::Spiral));
    EXPECT_FALSE(m_save.IsLevelComplete(&level, GameplayMode::Normal));
}

TEST_F(QuestTest, UnlockingCascadesInTheSameCallChain)
{
    // Three skins without conditions, there so that an eye skin 3 exists for the quest below.
    AddSkins(Skinnable::Eye, {nullptr, nullptr, nullptr});
    AddSkins(Skinnable::Enemy, {Make<UnlockSkinQuest>(Skinnable::Eye, 3)});
    AddSkins(Skinnable::Thorn, {Make<QuantityQuest>(Q::SkinsUnlockedCount, C::AtLeast, 6)});
    std::vector<std::pair<Skinnable, int>> order;
    m_save.SkinUnlocked.Add([&](Skinnable kind, int id) { order.emplace_back(kind, id); });
    QuestResolver resolver(m_save, m_database); // listens after the recorder, so the order is the unlock order
    // Eye 3 makes five skins and meets the quest of enemy 1. That unlock makes six, which meets
    // the quest of thorn 1. All of it happens before this call returns.
    m_save.UnlockSkin(Skinnable::Eye, 3);
    const std::vector<std::pair<Skinnable, int>> expected{
        {Skinnable::Eye, 3}, {Skinnable::Enemy, 1}, {Skinnable::Thorn, 1}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(m_save.IsSkinUnlocked(Skinnable::Thorn, 1)) << "six skins: four defaults, eye 3 and enemy 1";
}
