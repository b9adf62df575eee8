/*
 * Checks how runs of bonuses turn into points, combo events and record flags. The fixture writes
 * each event the score system raises into one log as text, and the tests compare that log whole,
 * so a missing, extra or misplaced event fails them. Taking the log empties it, which lets a test
 * drop the events of its setup and look at the next step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/Scoring/ScoringRig.h"

using namespace Zarnith;

namespace
{
class ScoreSystemTest : public ::testing::Test, protected TestSupport::ScoringRig
{
protected:
    // The type goes to the rig first, which puts it in the configuration before m_score is built
    // with that configuration.
    explicit ScoreSystemTest(GameplayType type = GameplayType::Survival) : ScoringRig(type)
    {
        m_score.ComboStarted.Add([this] { m_log.push_back("Started"); });
        m_score.ComboHeld.Add([this] { m_log.push_back("Held"); });
        m_score.ComboBroke.Add([this] { m_log.push_back("Broke"); });
        m_score.ScoreChanged.Add([this](int delta, bool record) {
            m_log.push_back((record ? "Record" : "") + std::to_string(delta));
        });
    }
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    ScoreSystem::Settings m_settings{5, 3, 5}; // lose 5, combo from 3, at most 5 a bonus
    ScoreSystem m_score{m_enemySystem, m_settings, m_save, m_configuration};
    std::vector<std::string> m_log;
};

class LevelScoreSystemTest : public ScoreSystemTest
{
protected:
    LevelScoreSystemTest() : ScoreSystemTest(GameplayType::Level) {}
};

using Log = std::vector<std::string>;
} // namespace

TEST_F(ScoreSystemTest, EightBonusesInARowScoreThirtyWithACapOfFive)
{
    for (int i = 0; i < 8; ++i)
        Collect(EnemyType::Good);
    EXPECT_EQ(m_score.Score(), 30);
    EXPECT_EQ(m_score.Consecutive(), 8);
    // The nth bonus in a row gives n points up to the cap: 1 + 2 + 3 + 4 + 4 * 5 = 30. The combo
    // event comes ahead of the points of the same bonus.
    EXPECT_EQ(TakeLog(),
              (Log{"1", "2", "Started", "3", "Held", "4", "Held", "5", "Held", "5", "Held", "5", "Held", "5"}));
}

TEST_F(ScoreSystemTest, KilledBonusesBreakTheComboAndCostPointsFlooredAtZero)
{
    Kill(EnemyType::Good);
    EXPECT_EQ(TakeLog(), Log{}) << "no combo to break and no points to lose";
    Collect(EnemyType::Good);
    Collect(EnemyType::Good); // score 3
    TakeLog();
    Kill(EnemyType::Good);
    // Broke is raised although the run of 2 never reached the combo start of 3, and the delta is
    // the 3 points there were to lose, not the full 5.
    EXPECT_EQ(TakeLog(), (Log{"Broke", "-3"}));
    EXPECT_EQ(m_score.Score(), 0);
    Collect(EnemyType::Good);
    EXPECT_EQ(m_score.Consecutive(), 1);
    EXPECT_EQ(m_score.Score(), 1);
}

TEST_F(ScoreSystemTest, EnemiesNeverTouchScoreOrCombo)
{
    Collect(EnemyType::Good);
    TakeLog();
    Collect(EnemyType::Bad);
    Kill(EnemyType::Bad);
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(m_score.Score(), 1);
    EXPECT_EQ(m_score.Consecutive(), 1);
}

TEST_F(ScoreSystemTest, RecordIsFlaggedOncePerRunAboveAStoredBest)
{
    SetBestScore(2);
    Collect(EnemyType::Good); // 1
    Collect(EnemyType::Good); // 3: above the best
    Collect(EnemyType::Good); // 6
    EXPECT_EQ(TakeLog(), (Log{"1", "Record2", "Started", "3"}));
    // The first run was never registered with the save, so the best is still 2 and the second run
    // passes it again at 1 + 2 = 3.
    m_score.Restart();
    EXPECT_EQ(m_score.Score(), 0);
    EXPECT_EQ(TakeLog(), Log{}) << "restarting raises nothing";
    Collect(EnemyType::Good);
    Collect(EnemyType::Good);
    EXPECT_EQ(TakeLog(), (Log{"1", "Record2"})) << "a new run may beat it again";
}

TEST_F(ScoreSystemTest, NoRecordWithoutAStoredBest)
{
    for (int i = 0; i < 4; ++i)
        Collect(EnemyType::Good);
    for (const std::string& entry : TakeLog())
        EXPECT_EQ(entry.find("Record"), std::string::npos);
}

TEST_F(LevelScoreSystemTest, NoRecordInALevel)
{
    SetBestScore(1);
    Collect(EnemyType::Good);
    Collect(EnemyType::Good);
    EXPECT_EQ(TakeLog(), (Log{"1", "2"}));
}

TEST_F(ScoreSystemTest, ComboEventsAtTheStartBeyondItAndBelowIt)
{
    struct Case
    {
        int from;
        int to;
        Log expected;
    };
    const Case cases[] = {{1, 2, {}}, {2, 3, {"Started"}}, {3, 4, {"Held"}}, {4, 4, {}}, {4, 0, {"Broke"}}};
    for (const Case& c : cases)
    {
        m_score.SetConsecutive(c.from);
        // Cases share one score system, so whatever moving to the starting count raised is dropped
        // before the step under test.
        TakeLog();
        m_score.SetConsecutive(c.to);
        EXPECT_EQ(TakeLog(), c.expected) << c.from << " -> " << c.to;
    }
}
