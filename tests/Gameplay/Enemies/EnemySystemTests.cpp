#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Gameplay/PlayFieldFixture.h"
#include "Platform/Engine/Debug.h"
#include "Support/AllocationCounter.h"

using namespace Zarnith;
using Outcome = TestSupport::PlayField::Outcome;

namespace
{
constexpr float kSeconds = 0.5f;
// Events fire on the first fixed step at or after their time.
constexpr float kStep = 0.0051f;

struct Expected
{
    const char* kind;
    SpawnLocation corner;
    EnemyType type;
    float time;
};

// Compared in time order; events at the same time compare by corner, whatever order they ran in.
void ExpectOutcomes(std::vector<Outcome> actual, std::vector<Expected> expected)
{
    std::stable_sort(actual.begin(), actual.end(), [](const Outcome& a, const Outcome& b) {
        return std::round(a.time / kStep) != std::round(b.time / kStep) ? a.time < b.time : a.corner < b.corner;
    });
    std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return a.time != b.time ? a.time < b.time : a.corner < b.corner;
    });
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(actual[i].kind, expected[i].kind) << i;
        EXPECT_EQ(actual[i].corner, expected[i].corner) << i;
        EXPECT_EQ(actual[i].type, expected[i].type) << i;
        EXPECT_NEAR(actual[i].time, expected[i].time, kStep) << i;
    }
}

// Spawns and arrivals as the timeline executes them.
struct TimelineLog
{
    explicit TimelineLog(TestSupport::PlayField& field) : m_field(field)
    {
        field.timeline->Events().EventConsumed.Add([this](Moltrask::IEvent& event) {
            if (auto* spawn = dynamic_cast<EnemySpawnEvent*>(&event))
                spawns.push_back({spawn->SpawnLocation(), spawn->Type(), m_field.timeline->Position()});
            else if (dynamic_cast<EnemyCollisionEvent*>(&event) != nullptr)
                arrivals.push_back(m_field.timeline->Position());
        });
    }
    struct Spawn
    {
        SpawnLocation corner;
        EnemyType type;
        float time;
    };
    std::vector<Spawn> spawns;
    std::vector<float> arrivals;

private:
    TestSupport::PlayField& m_field;
};

int ActiveEnemies(TestSupport::PlayField& field) { return static_cast<int>(field.enemyPool->NumActive()); }
} // namespace

TEST(EnemySystem, TheWorkedLevelSpawnsAndArrivesOnTheBeat)
{
    TestSupport::PlayField field("A1 P BC0 D1\nA0D1 B1\n", kSeconds);
    TimelineLog log(field);
    field.state->SetPhase(GameplayPhase::Play); // the eye stays at 0: open towards B and C
    field.RunUntilGameOver(10.0);

    const std::vector<std::pair<SpawnLocation, float>> spawns{
        {SpawnLocation::TopLeft, 3}, {SpawnLocation::TopRight, 5}, {SpawnLocation::BottomLeft, 5},
        {SpawnLocation::BottomRight, 6}, {SpawnLocation::TopLeft, 7}, {SpawnLocation::BottomRight, 7},
        {SpawnLocation::TopRight, 8}};
    std::stable_sort(log.spawns.begin(), log.spawns.end(), [](const auto& a, const auto& b) {
        return std::round(a.time / kStep) != std::round(b.time / kStep) ? a.time < b.time : a.corner < b.corner;
    });
    ASSERT_EQ(log.spawns.size(), spawns.size());
    for (std::size_t i = 0; i < spawns.size(); ++i)
    {
        EXPECT_EQ(log.spawns[i].corner, spawns[i].first) << i;
        EXPECT_NEAR(log.spawns[i].time, spawns[i].second * kSeconds, kStep) << i;
    }
    ExpectOutcomes(field.outcomes, {{"killed", SpawnLocation::TopLeft, EnemyType::Bad, 8 * kSeconds},
                                    {"collected", SpawnLocation::BottomLeft, EnemyType::Good, 10 * kSeconds},
                                    {"collected", SpawnLocation::TopRight, EnemyType::Good, 10 * kSeconds},
                                    {"killed", SpawnLocation::BottomRight, EnemyType::Bad, 11 * kSeconds},
                                    {"killed", SpawnLocation::BottomRight, EnemyType::Bad, 12 * kSeconds},
                                    {"killed", SpawnLocation::TopLeft, EnemyType::Good, 12 * kSeconds},
                                    {"collected", SpawnLocation::TopRight, EnemyType::Bad, 13 * kSeconds}});
    // The collected Bad ends the level's run at once.
    EXPECT_EQ(field.state->Phase(), GameplayPhase::GameOver);
    EXPECT_TRUE(field.finishedTimes.empty());
}

TEST(EnemySystem, AScriptedLevelPlaysFromTheFirstTapToTheEnd)
{
    // One tap turns the eye to orientation 1: open towards A and D, closed towards B and C.
    TestSupport::PlayField field("B1 P A0 D0\nC1 A0B1\n", kSeconds);
    std::vector<float> explosionRadii;
    field.enemySystem->EnemyKilled.Add([&](Enemy&) {
        Engine::GameObject* explosion = field.Scene().Find("Explosion");
        ASSERT_NE(explosion, nullptr);
        EXPECT_TRUE(explosion->ActiveSelf());
        explosionRadii.push_back(explosion->GetTransform().Position().XY().Magnitude());
    });
    field.Tap();
    field.RunFor(6.6);
    EXPECT_EQ(ActiveEnemies(field), 0);
    EXPECT_EQ(field.timeline->Events().Count(), 1); // only the single end-of-level event is pending
    field.RunUntilGameOver(5.0);

    ExpectOutcomes(field.outcomes, {{"killed", SpawnLocation::TopRight, EnemyType::Bad, 8 * kSeconds},
                                    {"collected", SpawnLocation::TopLeft, EnemyType::Good, 10 * kSeconds},
                                    {"collected", SpawnLocation::BottomRight, EnemyType::Good, 11 * kSeconds},
                                    {"killed", SpawnLocation::BottomLeft, EnemyType::Bad, 12 * kSeconds},
                                    {"killed", SpawnLocation::TopRight, EnemyType::Bad, 13 * kSeconds},
                                    {"collected", SpawnLocation::TopLeft, EnemyType::Good, 13 * kSeconds}});
    ASSERT_EQ(field.finishedTimes.size(), 1u);
    EXPECT_NEAR(field.finishedTimes[0], (6 + 4 + 2) * kSeconds + 1.0f, kStep);
    EXPECT_EQ(field.state->Phase(), GameplayPhase::GameOver);
    EXPECT_EQ(field.state->Result(), GameplayResult::LevelCompleted);
    EXPECT_EQ(field.awardCount, 1);

    // Each killed enemy left an explosion where it met the eye, gone again after its duration.
    EXPECT_EQ(field.explosionPool->NumTotal(), 1); // the kills are 0.5 s apart: one effect serves them all
    EXPECT_EQ(field.explosionPool->NumActive(), 0);
    ASSERT_EQ(explosionRadii.size(), 3u);
    // Movements advance in the frame update, arrivals in fixed steps: they agree within a frame of travel.
    for (float radius : explosionRadii)
        EXPECT_NEAR(radius, GameplayMetrics::DeathToOriginDistance(), GameplayMetrics::EnemySpeed() / 60.0f + 1e-3f);
}

TEST(EnemySystem, EmptyLevelsEndAtOnceAndEmptyMovesAreSkipped)
{
    {
        TestSupport::PlayField field("", kSeconds);
        field.Tap();
        field.RunUntilGameOver(10.0);
        ASSERT_EQ(field.finishedTimes.size(), 1u);
        EXPECT_NEAR(field.finishedTimes[0], 6 * kSeconds + 1.0f, kStep);
    }
    {
        Engine::LogCapture capture;
        TestSupport::PlayField field("P P AB 1 C0", kSeconds);
        TimelineLog log(field);
        field.state->SetPhase(GameplayPhase::Play);
        field.RunUntilGameOver(20.0);
        ASSERT_EQ(log.spawns.size(), 1u);
        EXPECT_NEAR(log.spawns[0].time, (4 + 3) * kSeconds, kStep); // C0 keeps the beat of its position
        ASSERT_EQ(field.finishedTimes.size(), 1u);
        EXPECT_NEAR(field.finishedTimes[0], (5 + 6) * kSeconds + 1.0f, kStep);
        EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "move \"AB\" at index 2"));
    }
}

TEST(EnemySystem, AnInvalidMoveEndsTheRunAsFailed)
{
    const struct
    {
        const char* text;
        float endTime;
        const char* message;
    } cases[] = {
        {"B0 P A0 Ax1 C0", 5 * kSeconds, "Unknown move \"Ax1\" at index 3 in level"}, // met while playing
        {"x1 A0", 0.0f, "Unknown move \"x1\" at index 0 in level"},                    // met on the restart
    };
    for (const auto& c : cases)
    {
        Engine::LogCapture capture;
        TestSupport::PlayField field(c.text, kSeconds);
        std::vector<std::string> reported;
        field.enemySystem->LevelError.Add([&](const std::string& message) { reported.push_back(message); });
        field.RunFor(0.5); // before the first tap nothing happens
        EXPECT_EQ(field.state->Phase(), GameplayPhase::Setup) << c.text;
        field.Tap();
        field.RunUntilGameOver(10.0);
        EXPECT_EQ(field.state->Phase(), GameplayPhase::GameOver) << c.text;
        EXPECT_EQ(field.state->Result(), GameplayResult::LevelFailed) << c.text;
        EXPECT_NEAR(field.timeline->Position(), c.endTime, kStep) << c.text;
        ASSERT_EQ(reported.size(), 1u) << c.text;
        EXPECT_EQ(reported[0].rfind(c.message, 0), 0u) << reported[0];
        EXPECT_EQ(field.enemySystem->LevelErrorMessage(), reported[0]);
        EXPECT_TRUE(capture.Contains(Engine::LogType::Error, c.message)) << c.text;
        EXPECT_TRUE(field.finishedTimes.empty());
    }
}

TEST(EnemySystem, AContinueClearsTheFieldButKeepsThePlannedSpawns)
{
    TestSupport::PlayField field("B1 A0 A0 A0 A0 A0 A0 A0", kSeconds);
    field.SetSurvival(true);
    field.state->SetLevel(nullptr);
    field.controller->Restart();
    TimelineLog log(field);
    field.state->SetPhase(GameplayPhase::Play); // eye at 0: the Bad at B is collected
    while (field.state->Phase() == GameplayPhase::Play)
        field.Frame();
    ASSERT_EQ(field.state->Phase(), GameplayPhase::MaybeContinue);
    const int onField = static_cast<int>(field.enemySystem->SpawnedEnemies().size());
    EXPECT_EQ(onField, 5); // the bonuses of moves 1 to 5
    const std::size_t before = field.outcomes.size();

    field.controller->Choose(RestartAction::Continue);
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Play);
    EXPECT_EQ(ActiveEnemies(field), 0);
    EXPECT_EQ(field.explosionPool->NumActive(), onField);
    ASSERT_EQ(field.outcomes.size(), before + static_cast<std::size_t>(onField));
    for (std::size_t i = before; i < field.outcomes.size(); ++i)
        EXPECT_EQ(field.outcomes[i].kind, "removed");

    field.RunUntilGameOver(10.0);
    // No arrival fires for the removed enemies; moves 6 and 7 spawn and arrive on their beats.
    ExpectOutcomes(std::vector<Outcome>(field.outcomes.begin() + static_cast<std::ptrdiff_t>(before) + onField, field.outcomes.end()),
                   {{"killed", SpawnLocation::TopLeft, EnemyType::Good, 14 * kSeconds},
                    {"killed", SpawnLocation::TopLeft, EnemyType::Good, 15 * kSeconds}});
    EXPECT_NEAR(log.spawns.back().time, 10 * kSeconds, kStep);
    EXPECT_EQ(log.arrivals.size(), 3u);
    ASSERT_EQ(field.finishedTimes.size(), 1u);
    EXPECT_NEAR(field.finishedTimes[0], (8 + 6) * kSeconds + 1.0f, kStep);
}

TEST(EnemySystem, RestartInPlayReusesThePoolsAndReportsEachOutcomeOnce)
{
    TestSupport::PlayField field("B1 P A0 D0\nC1 A0B1\n", kSeconds);
    int collectedByFirstLife = 0;
    std::vector<Outcome> firstRun;
    field.Tap();
    field.RunUntilGameOver(10.0);
    firstRun = field.outcomes;
    const int enemiesMade = field.enemyPool->NumTotal();

    // Restart in the middle of the second run.
    field.outcomes.clear();
    field.controller->Restart();
    field.Tap();
    field.RunFor(5.2);
    EXPECT_GT(ActiveEnemies(field), 0);
    Enemy* reused = field.enemySystem->SpawnedEnemies().front();
    reused->Collected.Add([&](Enemy&) { ++collectedByFirstLife; });
    field.controller->Restart();
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Setup);
    EXPECT_EQ(field.timeline->Position(), 0.0f);
    EXPECT_EQ(ActiveEnemies(field), 0);
    EXPECT_TRUE(field.enemySystem->SpawnedEnemies().empty());
    ASSERT_EQ(field.timeline->Events().Count(), 1); // the first move's spawn, and nothing of the last run
    EXPECT_FLOAT_EQ(field.timeline->Events().GetFirst()->Position(), 3 * kSeconds);

    field.outcomes.clear();
    field.Tap();
    field.RunUntilGameOver(10.0);
    ASSERT_EQ(field.outcomes.size(), firstRun.size());
    for (std::size_t i = 0; i < firstRun.size(); ++i)
    {
        EXPECT_EQ(field.outcomes[i].kind, firstRun[i].kind) << i;
        EXPECT_NEAR(field.outcomes[i].time, firstRun[i].time, kStep) << i;
    }
    EXPECT_EQ(collectedByFirstLife, 0); // subscribers of an earlier life are forgotten
    EXPECT_EQ(field.enemyPool->NumTotal(), enemiesMade);
    EXPECT_EQ(field.finishedTimes.size(), 2u);
}

TEST(EnemySystem, SpiralEnemiesAreJudgedWhereTheyArrive)
{
    // A spiral enemy from B arrives from A's direction: with the eye at 0 it is killed, not collected.
    TestSupport::PlayField field("B1 C0", kSeconds, GameplayMode::Spiral);
    field.state->SetPhase(GameplayPhase::Play);
    field.RunUntilGameOver(10.0);
    ASSERT_EQ(field.outcomes.size(), 2u);
    EXPECT_EQ(field.outcomes[0].kind, "killed");
    EXPECT_EQ(field.outcomes[0].corner, SpawnLocation::TopLeft); // where it stood at the end
    EXPECT_EQ(field.outcomes[1].kind, "killed");                  // the bonus from C arrives from D
    EXPECT_EQ(field.outcomes[1].corner, SpawnLocation::BottomRight);
}

TEST(EnemySystem, ARunningLevelAllocatesNothingPerFrame)
{
    // Bonuses only, so the run survives any eye; the player taps twice a second.
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "A0 B0 CB0 D0 P AD0 C0 B0A0 ";
    TestSupport::PlayField field(text, kSeconds);
    const auto play = [&field](double seconds) {
        for (double t = 0; t < seconds; t += 0.5)
        {
            field.Tap();
            field.RunFor(0.5 - 1.0 / 60.0);
        }
    };
    play(30.0); // warm-up: every pool has what the pattern needs
    const std::size_t outcomes = field.outcomes.size();
    TestSupport::AllocationScope allocations;
    play(60.0);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(field.outcomes.size(), outcomes + 100);
    EXPECT_EQ(field.state->Phase(), GameplayPhase::Play);
}

// Arrivals in the same instant as the end of a run are not judged: two enemies entering together
// end it once, and a bonus arriving with the enemy that ends it is not collected.
TEST(EnemySystem, ARunEndsOnceAndNothingIsJudgedAfterItsEnd)
{
    const struct
    {
        const char* name;
        const char* level;
        bool survival;
        int collected;
        const char* phase;
    } cases[] = {
        {"two enemies on the open diagonal", "BC1", false, 1, "GameOver"},
        {"an enemy and a bonus together", "B1C0", false, 1, "GameOver"},
        {"two enemies with a continue to offer", "BC1", true, 1, "MaybeContinue"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::PlayField field(c.level, kSeconds, GameplayMode::Normal, c.survival);
        field.restarter->RestartGameplay();
        int died = 0, over = 0, continues = 0;
        field.state->Died.Add([&] { ++died; });
        field.state->GameIsOver.Add([&] { ++over; });
        field.state->PhaseChanged.Add([&](GameplayPhase phase) { continues += phase == GameplayPhase::MaybeContinue; });
        field.state->SetPhase(GameplayPhase::Play); // the eye stays at 0: open towards B and C
        field.RunFor(10.0);
        EXPECT_EQ(ToString(field.state->Phase()), std::string(c.phase));
        EXPECT_EQ(static_cast<int>(field.outcomes.size()), c.collected);
        EXPECT_EQ(died, c.survival ? 0 : 1);
        EXPECT_EQ(over, c.survival ? 0 : 1);
        EXPECT_EQ(continues, c.survival ? 1 : 0);
        EXPECT_EQ(field.awardCount, c.survival ? 0 : 1); // the run's result is settled once
    }
}

// The end of a level comes after its last arrival, however long its beats; with short beats it
// keeps its place, four intervals and a second after the moves.
TEST(EnemySystem, TheLevelEndsAfterItsLastArrivalWhateverTheBeat)
{
    for (const float beat : {0.4f, 0.5f, 0.6f, 1.0f, 1.5f, 2.0f})
    {
        SCOPED_TRACE(testing::Message() << beat << " s beats");
        TestSupport::PlayField field("A0 B1 P C0", beat);
        field.Tap();
        field.RunUntilGameOver(40.0);
        ASSERT_EQ(field.outcomes.size(), 3u);
        ASSERT_EQ(field.finishedTimes.size(), 1u);
        EXPECT_GT(field.finishedTimes[0], field.outcomes.back().time);
        EXPECT_EQ(field.state->Phase(), GameplayPhase::GameOver);
        if (beat <= 0.6f)
            EXPECT_NEAR(field.finishedTimes[0], (4 + 4 + 2) * beat + 1.0f, kStep);
    }
}

// An enemy spins on its way in; the pooled object that comes back as a bonus starts upright.
TEST(EnemySystem, APooledObjectStartsEachLifeAsItWasMade)
{
    TestSupport::PlayField field("A1 P P P P P P P P A0", kSeconds);
    field.state->SetPhase(GameplayPhase::Play);
    float spunBy = 0.0f;
    const Zarnith::Enemy* bonus = nullptr;
    for (int frame = 0; frame < 1200 && bonus == nullptr; ++frame)
    {
        field.Frame();
        for (const Zarnith::Enemy* enemy : field.enemySystem->SpawnedEnemies())
        {
            if (enemy->Type() == EnemyType::Bad)
                spunBy = std::max(spunBy, std::abs(enemy->GetTransform().LocalEulerZ()));
            else
                bonus = enemy;
        }
    }
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(field.enemyPool->NumTotal(), 1); // the same object, a second life
    EXPECT_GT(spunBy, 1.0f);
    EXPECT_EQ(bonus->GetTransform().LocalEulerZ(), 0.0f);
    EXPECT_EQ(bonus->GetTransform().LocalScale().x, 1.0f);
}
