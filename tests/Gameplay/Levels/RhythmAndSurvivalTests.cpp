/*
 * Checks four level-building pieces: the rhythm text format, the composer that turns a rhythm into
 * births, the survival generator, and the scaler that speeds up the clock during play. The random
 * pieces take a generator by reference, so fixed or searched seeds make their draws repeatable and
 * a second generator can replay them. The survival tests call the assembler with an interval it
 * may advance. The scaler test runs on simulated frames and must put the global time scale back,
 * since that value outlives each case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/LevelComposer.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Gameplay/Levels/RhythmUtility.h"
#include "Gameplay/Levels/SurvivalAssembler.h"
#include "Gameplay/Levels/SurvivalTimeScaler.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

// The separator goes in front of an entity: a space, or a line break before the fifth, which
// starts a new group of four. One more break closes the text, so an empty rhythm is a lone "\n".
TEST(RhythmUtility, WritesAndReadsTheTextFormat)
{
    using E = RythmEntity;
    const std::vector<E> example{E::Enemy, E::Enemy, E::Pause, E::Bonus, E::Enemy};
    EXPECT_EQ(RhythmUtility::RhythmToString(example), " E E _ B\nE\n");
    EXPECT_EQ(RhythmUtility::RhythmToString({}), "\n");

    // Starts non-empty so that reading "\n" proves old content is dropped, not appended to.
    std::vector<E> read{E::Bonus};
    RhythmUtility::RhythmFromString("\n", read);
    EXPECT_TRUE(read.empty());
    RhythmUtility::RhythmFromString(" E E _ B\nE\n", read);
    EXPECT_EQ(read, example);
    EXPECT_EQ(RhythmUtility::RhythmToString(read), " E E _ B\nE\n");
}

TEST(RhythmUtility, RejectsAnUnknownTokenKeepingWhatCameBefore)
{
    // Tokens are read in order into the caller's vector: B is stored, then the lowercase e throws,
    // and the last E is not reached.
    std::vector<RythmEntity> read;
    try
    {
        RhythmUtility::RhythmFromString("B e E", read);
        FAIL() << "expected an invalid-data error";
    }
    catch (const InvalidDataException& error)
    {
        EXPECT_STREQ(error.what(), "Invalid entity e in B e E");
    }
    EXPECT_EQ(read, std::vector<RythmEntity>{RythmEntity::Bonus});
    // A carriage return is not a separator.
    EXPECT_THROW(RhythmUtility::RhythmFromString("E\r\nB", read), InvalidDataException);
}

namespace
{
std::vector<std::pair<EnemyType, SpawnLocation>> Births(const LevelMoves& moves)
{
    // A move holds its location as a bit, while SpawnLocation counts from 0, so the index of the
    // lowest set bit converts one to the other: 4 becomes 2. At least one bit must be set, because
    // the builtin has no defined result for 0.
    std::vector<std::pair<EnemyType, SpawnLocation>> births;
    for (const auto& move : moves.Moves())
    {
        const auto* spawn = dynamic_cast<const SpawnMove*>(move.get());
        EXPECT_NE(spawn, nullptr);
        for (const auto& [type, location] : spawn->Data())
            births.emplace_back(type, static_cast<SpawnLocation>(__builtin_ctz(static_cast<unsigned>(location))));
    }
    return births;
}
} // namespace

TEST(LevelComposer, EveryEntityNeedsTheTurnsTheRhythmSays)
{
    using E = RythmEntity;
    // h draws 0, 2, 0, 2 (NextInt(2) gives 0, 1, 0, [pause draw], 1).
    std::uint32_t seed = 0;
    // Tries seeds until the first four draws are 0, 1, 0, 1, about one in sixteen. Candidates
    // start at 1, which leaves 0 free to mean that none was found.
    for (std::uint32_t candidate = 1; candidate < 100000 && !seed; ++candidate)
    {
        Engine::XorShiftRandom random(candidate);
        const int a = random.NextInt(2), b = random.NextInt(2), c = random.NextInt(2), d = random.NextInt(2);
        if (a == 0 && b == 1 && c == 0 && d == 1)
            seed = candidate;
    }
    ASSERT_NE(seed, 0u);
    // A fresh generator replays the four draws that the search has already used up.
    Engine::XorShiftRandom random(seed);
    LevelComposer composer(random);
    const LevelMoves moves = composer.ComposeFromRhythm({E::Enemy, E::Enemy, E::Bonus, E::Pause});
    // Counting right as 1 and bottom as 2, the corners are 0, 2, 1, 3. The draws 0, 2, 0, 2 choose
    // top or bottom; the rhythm gives left, left, right, right. The pause still brings a Bad
    // birth.
    const std::vector<std::pair<EnemyType, SpawnLocation>> expected{{EnemyType::Bad, SpawnLocation::TopLeft},
                                                                    {EnemyType::Bad, SpawnLocation::BottomLeft},
                                                                    {EnemyType::Good, SpawnLocation::TopRight},
                                                                    {EnemyType::Bad, SpawnLocation::BottomRight}};
    EXPECT_EQ(Births(moves), expected);
}

TEST(LevelComposer, DefaultPauseDrawsOnceFromOneValueAndNeverLogs)
{
    // Both generators share a seed, so their next raw values agree only if the composer consumed
    // the same draws as the two reference calls below.
    Engine::XorShiftRandom composed(7);
    Engine::XorShiftRandom reference(7);
    Engine::LogCapture log;
    LevelComposer composer(composed);
    composer.ComposeFromRhythm({RythmEntity::Pause});
    reference.NextInt(2);
    reference.NextInt(1);
    EXPECT_EQ(composed.NextUInt(), reference.NextUInt());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // An index beyond the four corners falls back to TopLeft.
    EXPECT_EQ(LevelComposer::GetSpawnLocation(7), SpawnLocation::TopLeft);
}

TEST(SurvivalAssembler, SharesFollowTheSettings)
{
    struct Case
    {
        float bonus, finalBonus, empty, finalEmpty;
        int expectGood; // -1: any
        int expectBad;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 0, 200}, // no empties, no bonuses: every birth Bad, one interval per call
        {1.0f, 1.0f, 0.0f, 0.0f, 200, 0}, // every non-empty interval Good
    };
    for (const Case& c : cases)
    {
        // Start and final values are equal in each case, so the shares hold however far the
        // intervals advance.
        SurvivalAssembler::Settings settings;
        settings.BonusProbability = c.bonus;
        settings.FinalBonusProbability = c.finalBonus;
        settings.EmptyProbability = c.empty;
        settings.FinalEmptyProbability = c.finalEmpty;
        Engine::XorShiftRandom random(11);
        SurvivalAssembler assembler(settings, random);
        int interval = 0, good = 0, bad = 0;
        for (int call = 0; call < 200; ++call)
        {
            Encounter encounter;
            ASSERT_TRUE(assembler.FillEncounter(interval, encounter));
            ASSERT_EQ(encounter.Count(), 1);
            // With no empty intervals nothing is skipped, so the interval grows by exactly one per
            // call.
            ASSERT_EQ(interval, call + 1);
            (encounter.begin()->second == EnemyType::Good ? good : bad)++;
        }
        EXPECT_EQ(good, c.expectGood);
        EXPECT_EQ(bad, c.expectBad);
    }
}

TEST(SurvivalAssembler, ProbabilitiesMoveLinearlyToTheirFinalValues)
{
    // Bonus share 0 at the start, 1 from interval 100 on: interval 50 uses the average.
    SurvivalAssembler::Settings settings;
    settings.EmptyProbability = settings.FinalEmptyProbability = 0.0f;
    settings.BonusProbability = 0.0f;
    settings.FinalBonusProbability = 1.0f;
    settings.IntervalsBeforeMaxDifficulty = 100.0f;
    Engine::XorShiftRandom random(3);
    SurvivalAssembler assembler(settings, random);
    // Resets the interval before each call, so all 4000 samples come from the same difficulty.
    auto goodShareAt = [&](int at) {
        int good = 0;
        for (int call = 0; call < 4000; ++call)
        {
            int interval = at;
            Encounter encounter;
            assembler.FillEncounter(interval, encounter);
            good += encounter.begin()->second == EnemyType::Good ? 1 : 0;
        }
        return good / 4000.0;
    };
    // Halfway to 100 the share is 0.5. The spread over 4000 samples is about 0.008, well inside
    // 0.03. Interval 250 shows the ramp stops at its final value.
    EXPECT_NEAR(goodShareAt(50), 0.5, 0.03);
    EXPECT_EQ(goodShareAt(250), 1.0);
    EXPECT_EQ(goodShareAt(0), 0.0);
}

TEST(SurvivalTimeScaler, RampsWithRealSecondsOfPlay)
{
    struct Case
    {
        float duration;
        float played;
        float expected;
    };
    // 60 of 120 seconds gives 1 + 1 * 60 / 120 = 1.5, and 240 seconds stays at 2. A negative
    // duration of 60 has covered nine tenths of the rise after 60 seconds; zero reaches the final
    // speed within one frame.
    const Case cases[] = {{120, 60, 1.5f}, {120, 240, 2.0f}, {-60, 60, 1.9f}, {0, 1.0f / 60.0f, 2.0f}};
    for (const Case& c : cases)
    {
        TestSupport::FrameDriver driver;
        GameplayState state(nullptr, nullptr);
        SurvivalTimeScaler::Settings settings;
        settings.FinalSpeedMultiplier = 2.0f;
        settings.DurationBeforeMaxDifficulty = c.duration;
        SurvivalTimeScaler scaler(state, settings);
        // Ticked on every fixed step, as the scene's container does.
        struct Steps : Engine::IFrameListener
        {
            SurvivalTimeScaler& scaler;
            explicit Steps(SurvivalTimeScaler& s) : scaler(s) {}
            void OnFrameStage(Engine::FrameStage) override { scaler.FixedTick(); }
        } steps(scaler);
        driver.App().AddListener(Engine::FrameStage::FixedStep, steps);
        scaler.Restart();
        state.SetPhase(GameplayPhase::Play);
        // Rounded, not truncated: a sixtieth of a second times 60 could fall just under 1 and give
        // no frame.
        const int frames = static_cast<int>(std::lround(c.played * 60.0f));
        driver.Frames(frames);
        EXPECT_NEAR(Engine::Time::TimeScale(), c.expected, 2e-3f) << "duration " << c.duration;
        EXPECT_NEAR(scaler.Elapsed(), c.played, 0.006f); // real seconds, though the clock ran faster
        state.SetPhase(GameplayPhase::Pause);
        const double before = scaler.Elapsed();
        driver.Frame();
        EXPECT_EQ(scaler.Elapsed(), before); // a pause stands still
        driver.App().RemoveListener(Engine::FrameStage::FixedStep, steps);
        scaler.Restart();
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        // A scale that is not 1 beforehand shows that Dispose itself resets it.
        Engine::Time::SetTimeScale(1.7f);
        scaler.Dispose();
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    }
}
