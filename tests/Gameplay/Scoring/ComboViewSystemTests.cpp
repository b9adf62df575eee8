/*
 * Drives score changes through enemy events and checks the labels that pop up, the running score
 * text and the memory use. An event raised by the rig reaches the score system, the combo view
 * system reacts by taking a label from the pool, and simulated time lets the label rise, fade and
 * return. The fixture remembers each label the pool creates, so tests can find the one that has
 * just appeared. Restarting a run takes a restart of both the score and the view system.
 */
#include <gtest/gtest.h>

#include <set>

#include "Gameplay/Scoring/ComboViewSystem.h"
#include "Gameplay/Scoring/GameplayTracker.h"
#include "Gameplay/Scoring/ScoreView.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Gameplay/Scoring/ScoringRig.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
// The application outlives the scene of the rig, whose labels leave the renderer when destroyed.
struct RunningApplication
{
    TestSupport::FrameDriver m_driver{0.05};
};

// Bases are built left to right and destroyed in reverse, so RunningApplication must stay ahead of
// ScoringRig.
class ComboViewSystemTest : public ::testing::Test, protected RunningApplication, protected TestSupport::ScoringRig
{
protected:
    // The pool is set up in the body, when all members exist: its factory captures this and
    // appends to m_labels, which is declared after the pool.
    ComboViewSystemTest()
    {
        m_pool.SetUp(
            [this] {
                Engine::GameObject& object = m_scene.CreateObject("Combo");
                auto& label = object.AddComponent<Engine::TextLabel>();
                auto& view = object.AddComponent<ComboView>(label);
                view.Initialize(m_settings);
                // Kept so that Shown can look through all labels, active or not.
                m_labels.push_back(&label);
                return Engine::BorrowedPoolItem(view);
            },
            {3});
        m_state.Restart();
        m_state.SetPhase(GameplayPhase::Play);
    }
    // The labels and the score view subscribe to the systems declared below.
    ~ComboViewSystemTest() override { m_scenes.UnloadAllNow(); }

    // The label that started playing since the last call.
    Engine::TextLabel& Shown()
    {
        // Compares the active labels with those of the previous call. If nothing is new, the
        // earlier label is returned; if several are, the last created wins. Some label must have
        // started before the first call, as m_last begins null.
        std::set<Engine::TextLabel*> active;
        for (Engine::TextLabel* label : m_labels)
            if (label->GetGameObject().ActiveSelf())
            {
                active.insert(label);
                if (!m_active.contains(label))
                    m_last = label;
            }
        // Replacing the set drops finished labels, so they count as new when they play again
        // later.
        m_active = std::move(active);
        return *m_last;
    }

    // Labels rise from height 1 to 3 in 1 second and fade over 0.25. The colours are for gains,
    // losses and records, in that order.
    ComboViewSystem::Settings m_settings{1.0f, 3.0f, 1.0f, 0.25f, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}};
    ScoreSystem::Settings m_scoreSettings{5, 3, 5};
    ScoreSystem m_score{m_enemySystem, m_scoreSettings, m_save, m_configuration};
    ComboView::Pool m_pool;
    ComboViewSystem m_system{m_score, m_pool, m_settings};
    std::vector<Engine::TextLabel*> m_labels;
    Engine::TextLabel* m_last = nullptr;
    std::set<Engine::TextLabel*> m_active;
};
} // namespace

TEST_F(ComboViewSystemTest, LabelsShowPointsLossesAndOneRecordPerRun)
{
    // The first bonus gives 1, below the best of 2; the second adds 2, and 3 beats it.
    SetBestScore(2);
    Collect(EnemyType::Good);
    EXPECT_EQ(Shown().Block().Text(), "+1");
    EXPECT_EQ(Shown().GetColor(), Engine::Color(0, 1, 0, 0)) << "starts transparent in the positive colour";
    Collect(EnemyType::Good);
    EXPECT_EQ(Shown().Block().Text(), "New\nRecord!");
    // Alpha is levelled to 1 because a label that has just started is still transparent.
    EXPECT_EQ(Shown().GetColor().WithAlpha(1), Engine::Color(1, 1, 0, 1));
    Kill(EnemyType::Good); // score 3 - 5: shows the points really lost
    EXPECT_EQ(Shown().Block().Text(), "-3");
    EXPECT_EQ(Shown().GetColor().WithAlpha(1), Engine::Color(1, 0, 0, 1));
    Kill(EnemyType::Good);
    EXPECT_EQ(m_pool.NumActive(), 3) << "a loss at 0 changes nothing and shows nothing";

    m_driver.RunFor(1.1);
    EXPECT_EQ(m_pool.NumActive(), 0) << "finished labels go back to the pool";
    m_score.Restart();
    m_system.Restart();
    Collect(EnemyType::Good);
    EXPECT_EQ(Shown().Block().Text(), "+1");
    Collect(EnemyType::Good);
    EXPECT_EQ(Shown().Block().Text(), "New\nRecord!") << "a new run shows the record again";
}

TEST_F(ComboViewSystemTest, LossesLeftToTheirPlaceShowNoLabelHereButGainsStill)
{
    m_system.LeaveLossesToTheirPlace();
    Collect(EnemyType::Good);
    Collect(EnemyType::Good);
    // The loss adds no third label, yet it still breaks the streak: the next bonus is worth 1
    // again.
    Kill(EnemyType::Good); // 3 - 5
    EXPECT_EQ(m_pool.NumActive(), 2);
    Collect(EnemyType::Good);
    EXPECT_EQ(Shown().Block().Text(), "+1");
}

TEST_F(ComboViewSystemTest, ALabelRisesAndFadesInAndOut)
{
    Collect(EnemyType::Good);
    Engine::TextLabel& label = Shown();
    Engine::Transform& transform = label.GetTransform();
    EXPECT_FLOAT_EQ(transform.Position().y, 1.0f);
    // Halfway through, the fade-in is over and the fade-out has not begun. The height is only
    // bounded, so the test does not depend on the curve of the rise.
    m_driver.RunFor(0.5);
    EXPECT_GT(transform.Position().y, 1.0f);
    EXPECT_LT(transform.Position().y, 3.0f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 1.0f) << "faded in after 0.25 s";
    // 1.1 seconds in total passes the end of the label's life; the inactive label keeps its final
    // height and alpha.
    m_driver.RunFor(0.6);
    EXPECT_FLOAT_EQ(transform.Position().y, 3.0f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.0f);
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
}

TEST_F(ComboViewSystemTest, ScoreViewShowsTheRunningScore)
{
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(m_scene, "Hud");
    Engine::GameObject& object = Engine::UiFactory::CreateRect(m_scene, "Score", canvas.Root()).GetGameObject();
    auto& text = object.AddComponent<Engine::Text>();
    auto& view = object.AddComponent<ScoreView>(text);
    // Initialize connects the score, and Restart writes the first text. Later changes show at
    // once, without a frame being run.
    view.Initialize(m_score);
    view.Restart();
    EXPECT_EQ(text.GetText(), "Score: 0");
    Collect(EnemyType::Good);
    Collect(EnemyType::Good);
    EXPECT_EQ(text.GetText(), "Score: 3");
}

TEST_F(ComboViewSystemTest, ScoringAfterWarmUpAllocatesNothing)
{
    GameplayTracker tracker(m_score, m_enemySystem, m_state, m_eye, m_save);
    Enemy& bonus = MakeEnemy(EnemyType::Good);
    Enemy& enemy = MakeEnemy(EnemyType::Bad);
    // Reuses two enemies made beforehand. Rounds are 0.4 seconds apart and labels last 1 second,
    // so labels from up to three rounds overlap.
    const auto play = [&](int rounds) {
        for (int i = 0; i < rounds; ++i)
        {
            m_enemySystem.EnemyCollected.Raise(bonus);
            m_enemySystem.EnemyKilled.Raise(enemy);
            m_driver.RunFor(0.4);
        }
    };
    // Lets pools and buffers grow to their working size before counting starts.
    play(6);
    m_save.Flush(); // the writer thread's work would be counted too
    TestSupport::AllocationScope allocations;
    play(6);
    EXPECT_EQ(allocations.Count(), 0u);
    // Two passes of six rounds, proof that the counted pass really scored.
    EXPECT_EQ(tracker.Stats().BonusCollected(), 12);
}
