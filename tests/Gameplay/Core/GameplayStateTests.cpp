/*
 * Checks the phases of a run and the parts that follow them: game state, controller commands,
 * debug log, phase and type components, pausing and timeouts. Most tests drive a play field by
 * setting a phase or raising an enemy event, then compare a recorded list of what was raised with
 * the expected one, so order and repeats count as much as the events themselves. Two tests build
 * the state alone, with no level. The timeout test uses the field only for its scene and frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/Core/Debugger.h"
#include "Gameplay/Core/GameplayTypeDependent.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Core/PhaseDependent.h"
#include "Gameplay/Core/PhaseExecutor.h"
#include "Gameplay/Core/Timeout.h"
#include "Gameplay/PlayFieldFixture.h"
#include "Platform/Engine/Debug.h"

using namespace Zarnith;

namespace
{
// Records what the state raises, in order.
struct StateTrace
{
    // The handlers capture this and are not removed here, so the trace must stay in place for as
    // long as the state may raise anything.
    explicit StateTrace(GameplayState& state)
    {
        state.Died.Add([this] { events.push_back("Died"); });
        state.Continued.Add([this] { events.push_back("Continued"); });
        state.PhaseChanged.Add([this](GameplayPhase p) { events.push_back(std::string("Phase:") + ToString(p)); });
        state.BeforeGameIsOver.Add([this] { events.push_back("BeforeGameIsOver"); });
        state.GameIsOver.Add([this] { events.push_back("GameIsOver"); });
    }
    std::vector<std::string> events;
};

// Counts resets, which shows a restart that raises no event.
struct CountingStats : IGameplayStats
{
    void Reset() override { ++resets; }
    int resets = 0;
};

// Takes an enemy straight from the pool, so a test can have any type at once without a level that
// sends it.
Enemy& TakeEnemy(TestSupport::PlayField& field, EnemyType type)
{
    return field.enemyPool->Spawn(0, SpawnLocation::TopLeft, type);
}

// Reports an enemy's arrival through an open side as the enemy system does.
void CollectEnemy(TestSupport::PlayField& field, EnemyType type)
{
    // Raising the event directly skips the enemy's way to the eye; only the reaction to its
    // arrival is tested.
    field.enemySystem->EnemyCollected.Raise(TakeEnemy(field, type));
}
} // namespace

TEST(GameplayState, RestartAndThePhaseSetterRule)
{
    TestSupport::GameplayScope gameplay(0.5f, GameplayMode::Spiral);
    CountingStats stats;
    GameplayState state(nullptr, &stats);
    StateTrace trace(state);
    EXPECT_EQ(state.Phase(), GameplayPhase::None);
    // The state was built without a level, and that makes it a survival run.
    EXPECT_TRUE(state.IsSurvival());

    state.Restart();
    EXPECT_EQ(trace.events, std::vector<std::string>{"Phase:Setup"});
    EXPECT_TRUE(state.CanContinue());
    EXPECT_EQ(state.Mode(), GameplayMode::Spiral);

    // A restart in Setup raises nothing and still resets the run.
    state.SetResult(GameplayResult::SurvivalLost);
    state.SetCanContinue(false);
    state.SetMode(GameplayMode::Normal);
    // The phase is Setup already, so setting it again raises nothing.
    state.SetPhase(GameplayPhase::Setup);
    state.Restart();
    // Still only the first phase change, although result, continue and mode have all gone back to
    // their starting values.
    EXPECT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(state.Result(), GameplayResult::InProgress);
    EXPECT_TRUE(state.CanContinue());
    EXPECT_EQ(state.Mode(), GameplayMode::Spiral);
    // One reset for each Restart, including the one that did not change the phase.
    EXPECT_EQ(stats.resets, 2);
}

TEST(GameplayState, PhaseTransitions)
{
    struct Case
    {
        const char* name;
        bool survival;
        std::vector<EnemyType> collected; // in Play
        RestartAction choice;             // answered when the continue is offered
        std::vector<std::string> expected;
        GameplayPhase finalPhase;
    };
    // The end of a run in order: the phase turns to GameOver last, after the GameIsOver handlers
    // have run.
    const std::vector<std::string> death{"Died", "BeforeGameIsOver", "GameIsOver", "Phase:GameOver"};
    const Case cases[] = {
        {"level: a collected Bad ends the run", false, {EnemyType::Bad}, RestartAction::Continue, death,
         GameplayPhase::GameOver},
        {"a collected Good changes nothing", false, {EnemyType::Good, EnemyType::Good}, RestartAction::Continue, {},
         GameplayPhase::Play},
        {"survival: continue, then the next Bad ends the run",
         true,
         {EnemyType::Bad, EnemyType::Bad},
         RestartAction::Continue,
         {"Phase:MaybeContinue", "Continued", "Phase:Play", "Died", "BeforeGameIsOver", "GameIsOver", "Phase:GameOver"},
         GameplayPhase::GameOver},
        {"survival: cancel raises Died once", true, {EnemyType::Bad}, RestartAction::Cancel,
         {"Phase:MaybeContinue", "Died", "BeforeGameIsOver", "GameIsOver", "Phase:GameOver"}, GameplayPhase::GameOver},
    };
    for (const Case& c : cases)
    {
        TestSupport::PlayField field("");
        field.SetSurvival(c.survival);
        field.state->SetLevel(field.CurrentLevel());
        // The run type and level are set first, so that the restart begins the run with them.
        field.state->Restart();
        field.state->SetPhase(GameplayPhase::Play);
        // Attached after play has begun, so the expected lists start with the first collected
        // enemy.
        StateTrace trace(*field.state);
        for (EnemyType type : c.collected)
        {
            CollectEnemy(field, type);
            // Only survival offers a continue, and only once: in the third case the second Bad
            // goes straight to "Died". After a cancel, "Died" comes when the choice is made, not
            // when the enemy arrives.
            if (field.state->Phase() == GameplayPhase::MaybeContinue)
                field.controller->Choose(c.choice);
        }
        EXPECT_EQ(trace.events, c.expected) << c.name;
        EXPECT_EQ(field.state->Phase(), c.finalPhase) << c.name;
    }
}

TEST(GameplayState, SecondGameOverKeepsTheFirstResult)
{
    TestSupport::PlayField field("");
    field.state->SetPhase(GameplayPhase::Play);
    GameplayResult seenByPhaseChange = GameplayResult::InProgress;
    // Reads the result from inside the phase change, to show that it is already set when handlers
    // hear of the new phase.
    field.state->PhaseChanged.Add([&](GameplayPhase) { seenByPhaseChange = field.state->Result(); });

    field.enemySystem->EnemiesFinished.Raise();
    EXPECT_EQ(field.state->Result(), GameplayResult::LevelCompleted);
    EXPECT_EQ(seenByPhaseChange, GameplayResult::LevelCompleted);
    field.state->GameOver();
    // The second GameOver neither awards again nor replaces the completed result.
    EXPECT_EQ(field.awardCount, 1);
    EXPECT_EQ(field.state->Result(), GameplayResult::LevelCompleted);
}

TEST(GameplayState, ControllerCommands)
{
    TestSupport::PlayField field("");
    field.controller->Exit();
    EXPECT_EQ(field.exitCount, 1);
    EXPECT_EQ(field.createdCount, 1);

    field.controller->Rotate();
    EXPECT_EQ(field.eye->CurrentOrientation(), 1);
    field.state->SetPhase(GameplayPhase::GameOver);
    field.controller->Restart();
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Setup);
    // One rotation took the eye from 0 to 1, and the restart turns it back.
    EXPECT_EQ(field.eye->CurrentOrientation(), 0);
}

TEST(GameplayState, DebuggerLogsTheRun)
{
    TestSupport::GameplayScope gameplay(0.5f);
    GameplayState state(nullptr, nullptr);
    Engine::LogCapture log;
    {
        // Lives only in this block. The Die call after it would add a second "Died" to the log if
        // the debugger were still subscribed.
        Debugger debugger(state);
        state.Restart();
        state.Die();
        state.Continue();
        state.GameOver();
    }
    state.Die(); // the debugger is gone
    std::vector<std::string> messages;
    for (const Engine::LogEntry& entry : log.Entries())
        messages.push_back(entry.message);
    // Die only reports and changes no phase, while Continue logs itself before the change to Play.
    // No result was set, so the game ends as InProgress.
    const std::vector<std::string> expected{"Now the phase is Setup", "Died", "Continued", "Now the phase is Play",
                                            "Game almost over", "Game over with result: InProgress",
                                            "Now the phase is GameOver"};
    EXPECT_EQ(messages, expected);
}

TEST(PhaseComponents, FollowThePhase)
{
    TestSupport::PlayField field("");
    Engine::GameObject& object = field.Scene().CreateObject("Executor");
    PhaseExecutor& executor = object.AddComponent<PhaseExecutor>();
    // Two phases form one active set: events fire on entering or leaving the set, not on moves
    // inside it.
    executor.SetActivePhases(GameplayPhase::Play | GameplayPhase::Pause);
    executor.Initialize(*field.state);
    std::vector<std::string> fired;
    // Subscribed after Initialize, so anything raised during set-up is not recorded.
    executor.PhaseStarted.Add([&] { fired.push_back("started"); });
    executor.PhaseEnded.Add([&] { fired.push_back("ended"); });

    Engine::GameObject& shown = field.Scene().CreateObject("OnlyInPause");
    shown.AddComponent<PhaseDependent>().SetActivePhases(GameplayPhase::Pause);
    shown.GetComponent<PhaseDependent>()->Initialize(*field.state);

    field.state->SetPhase(GameplayPhase::Play);
    // The object is switched off here, yet its component still has to hear the next phase change
    // to switch it on again.
    EXPECT_FALSE(shown.ActiveSelf());
    field.state->SetPhase(GameplayPhase::Pause); // both in the executor's set: nothing fires
    EXPECT_TRUE(shown.ActiveSelf());
    field.state->SetPhase(GameplayPhase::GameOver);
    EXPECT_FALSE(shown.ActiveSelf());
    field.state->SetPhase(GameplayPhase::Play);
    EXPECT_EQ(fired, (std::vector<std::string>{"started", "ended", "started"}));
}

// The type is read once, in Initialize. The field starts with a level, so the level object stays
// on; taking the level away makes the run survival, and a second look would switch that object
// off.
TEST(PhaseComponents, GameplayTypeDependentDecidesOnce)
{
    TestSupport::PlayField field("");
    Engine::GameObject& levelOnly = field.Scene().CreateObject("LevelOnly");
    levelOnly.AddComponent<GameplayTypeDependent>().SetActiveType(GameplayType::Level);
    Engine::GameObject& survivalOnly = field.Scene().CreateObject("SurvivalOnly");
    survivalOnly.AddComponent<GameplayTypeDependent>().SetActiveType(GameplayType::Survival);
    levelOnly.GetComponent<GameplayTypeDependent>()->Initialize(*field.state);
    survivalOnly.GetComponent<GameplayTypeDependent>()->Initialize(*field.state);
    EXPECT_TRUE(levelOnly.ActiveSelf());
    EXPECT_FALSE(survivalOnly.ActiveSelf());

    field.state->SetLevel(nullptr); // later changes are not re-evaluated
    EXPECT_TRUE(levelOnly.ActiveSelf());
}

// A pause before the first tap comes back to "Tap to start" and starts nothing; a pause in play
// comes back to play; a second pause keeps where the first came from.
TEST(PauseController, ResumesIntoThePhaseItPaused)
{
    TestSupport::PlayField field("A1");
    PauseController pause(*field.state);
    std::vector<std::string> raised;
    pause.Paused.Add([&] { raised.push_back("Paused"); });
    pause.Resumed.Add([&] { raised.push_back("Resumed"); });
    // Notes at each entry into Setup whether the state was resuming, which tells a return from
    // pause from a new run.
    std::vector<bool> resumingAtSetup;
    field.state->PhaseChanged.Add([&](GameplayPhase phase) {
        if (phase == GameplayPhase::Setup)
            resumingAtSetup.push_back(field.state->IsResuming());
    });
    // An assertion, because nothing below makes sense from another phase.
    ASSERT_EQ(field.state->Phase(), GameplayPhase::Setup);

    pause.Pause();
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Pause);
    EXPECT_TRUE(pause.ResumesIntoSetup());
    pause.Pause();
    // The phase was already Pause at the second call. Had that been remembered, Resume would lead
    // back into the pause.
    EXPECT_TRUE(pause.ResumesIntoSetup());
    pause.Resume();
    // Gives a wrongly started run time to show: the phase must still be Setup and the clock at 0.
    field.RunFor(0.2);
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Setup);
    EXPECT_EQ(field.timeline->Position(), 0.0f);
    EXPECT_EQ(resumingAtSetup, std::vector<bool>{true});
    EXPECT_FALSE(field.state->IsResuming());

    field.Tap();
    field.RunFor(0.2);
    ASSERT_EQ(field.state->Phase(), GameplayPhase::Play);
    pause.Pause();
    EXPECT_FALSE(pause.ResumesIntoSetup());
    const double paused = field.timeline->Position();
    field.RunFor(0.5);
    EXPECT_EQ(field.timeline->Position(), paused);
    pause.Resume();
    field.RunFor(0.2);
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Play);
    // The 0.2 s since Resume should nearly all count; 0.15 leaves room for frames and fixed steps.
    EXPECT_GT(field.timeline->Position(), paused + 0.15);
    // Pausing twice raises "Paused" twice, but one Resume undoes both.
    EXPECT_EQ(raised, (std::vector<std::string>{"Paused", "Paused", "Resumed", "Paused", "Resumed"}));

    // A restart from the pause menu is a new run, not a resume.
    pause.Pause();
    field.restarter->RestartGameplay();
    // The restart enters Setup with the resuming flag down, so it adds false.
    EXPECT_EQ(resumingAtSetup, (std::vector<bool>{true, false}));
}

TEST(Timeout, FiresOnceAfterItsDurationAndPoolsForgetSubscribers)
{
    TestSupport::PlayField field("");
    Engine::Transform& parent = field.Scene().CreateObject("Effects").GetTransform();
    Timeout::Pool pool;
    // The scene owns the objects and the pool only borrows them.
    pool.SetUp([&] { return Engine::BorrowedPoolItem(field.Scene().CreateObject("Fx", &parent).AddComponent<Timeout>()); }, {});
    struct Case
    {
        float duration;
        int framesBeforeFiring; // frames of 1/60 s after Play()
    };
    // A duration of 0 fires in the first frame, not inside Play. At 60 frames a second 0.09 s is
    // 5.4 frames, so the sixth is the first to reach it.
    for (const Case c : {Case{0.0f, 1}, Case{0.09f, 6}})
    {
        Timeout& timeout = pool.Spawn();
        timeout.SetDuration(c.duration);
        int fired = 0;
        timeout.TimedOut.Add([&](Timeout&) { ++fired; });
        timeout.GetGameObject().SetActive(true);
        timeout.Play();
        int frames = 0;
        // The limit of 100 frames turns a timeout that never fires into a failed check instead of
        // an endless loop.
        while (fired == 0 && frames < 100)
        {
            field.Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeFiring) << c.duration;
        // More than three times the longer duration, enough for a second firing to show.
        field.RunFor(0.3);
        EXPECT_EQ(fired, 1) << c.duration;
        EXPECT_FALSE(timeout.Enabled());
        pool.Despawn(timeout);
        EXPECT_EQ(&pool.Spawn(), &timeout); // reused, its old subscriber gone
        // The old handler refers to a counter that ends with this round of the loop, so it must
        // not survive into the next use.
        EXPECT_TRUE(timeout.TimedOut.Empty());
        EXPECT_EQ(timeout.Elapsed(), 0.0f);
        pool.Despawn(timeout);
    }
    // Both cases and the extra spawns were served by one object, since it was returned each time
    // before the next was needed.
    EXPECT_EQ(pool.NumTotal(), 1);
}
