/*
 * Feeds strings of hand-raised enemy outcomes to a score system and a gameplay tracker, then
 * checks the chains, combos and totals they lead to. Both take the rig's enemy system, so one
 * raised outcome can move the score and the run's stats together. The last test carries a run
 * through to game over and reads its totals back from the save.
 */
#include <gtest/gtest.h>

#include "Gameplay/Scoring/GameplayTracker.h"
#include "Gameplay/Scoring/ScoringRig.h"

using namespace Zarnith;

namespace
{
class GameplayTrackerTest : public ::testing::Test, protected TestSupport::ScoringRig
{
protected:
    void Play(const char* outcomes)
    {
        for (const char* c = outcomes; *c; ++c)
            switch (*c)
            {
            case 'C': Collect(EnemyType::Good); break; // bonus collected
            case 'k': Kill(EnemyType::Good); break;    // bonus killed
            case 'E': Collect(EnemyType::Bad); break;  // enemy collected
            case 'x': Kill(EnemyType::Bad); break;     // enemy killed
            }
    }

    ScoreSystem::Settings m_settings{1, 2, 5};
    ScoreSystem m_score{m_enemySystem, m_settings, m_save, m_configuration};
    // Stands after m_score because members are built in declaration order and this one is handed
    // the score system.
    GameplayTracker m_tracker{m_score, m_enemySystem, m_state, m_eye, m_save};
};
} // namespace

TEST_F(GameplayTrackerTest, ChainsAndCounts)
{
    struct Case
    {
        const char* outcomes;
        int collected, bonusKilled, enemiesKilled, chainCollected, chainKilled, longestCombo;
    };
    // In the first row the killed bonus ends a chain of 3 and the last two collections reach only
    // 2, so 5 are collected but the longest stays 3.
    const Case cases[] = {
        {"CCCkCC", 5, 1, 0, 3, 1, 3},
        {"xxk", 0, 1, 2, 0, 3, 0},
        {"CCxCE", 3, 0, 1, 3, 1, 3}, // a killed enemy keeps the collection chain; a collected one ends the kill chain
        {"xExx", 0, 0, 3, 0, 2, 0},
        {"CC", 2, 0, 0, 2, 0, 0}, // a run of exactly the combo start is no held combo
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.outcomes);
        m_state.Restart();
        m_score.Restart();
        m_state.SetPhase(GameplayPhase::Play); // outcomes only happen in play
        Play(c.outcomes);
        const GameplayStats& stats = m_tracker.Stats();
        EXPECT_EQ(stats.BonusCollected(), c.collected);
        EXPECT_EQ(stats.BonusKilled(), c.bonusKilled);
        EXPECT_EQ(stats.EnemiesKilled(), c.enemiesKilled);
        EXPECT_EQ(stats.LongestChainCollected(), c.chainCollected);
        EXPECT_EQ(stats.LongestChainKilled(), c.chainKilled);
        EXPECT_EQ(stats.LongestCombo(), c.longestCombo);
        EXPECT_EQ(stats.Score(), m_score.Score());
    }
}

TEST_F(GameplayTrackerTest, ARestartStartsTheChainsAgain)
{
    m_state.Restart();
    Play("CCCCCCC");
    m_state.SetPhase(GameplayPhase::Play);
    m_state.Restart();
    EXPECT_EQ(m_tracker.Stats().LongestChainCollected(), 0);
    // Clearing the longest chain is not enough: the running count must start again too, or this
    // bonus would take the longest past 1.
    Play("C");
    EXPECT_EQ(m_tracker.Stats().LongestChainCollected(), 1);
}

TEST_F(GameplayTrackerTest, TheRunIsRegisteredBeforeGameOverListenersRun)
{
    m_state.Restart();
    m_state.SetPhase(GameplayPhase::Play);
    Play("CCk");
    m_eye.Rotated.Raise();
    // The score never drops below zero, so -1 left here means the listener did not run.
    int registeredScoreSeenAtGameOver = -1;
    m_state.GameIsOver.Add([&] { registeredScoreSeenAtGameOver = m_save.State().Score(); });
    m_state.Die();
    m_state.GameOver();
    EXPECT_EQ(m_save.State().Deaths(), 1);
    EXPECT_EQ(m_save.State().Rotations(), 1);
    EXPECT_EQ(m_save.State().BonusKilled(), 1);
    // 1 + 2 for the two bonuses, less 1 for the killed one.
    EXPECT_EQ(registeredScoreSeenAtGameOver, 2);
}
