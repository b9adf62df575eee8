#include "Audio/GameplayAudioFixture.h"
#include "Support/AllocationCounter.h"
#include <cmath>
#include <cstdio>

using Zarnith::DrumSystem;
using Zarnith::GameplayPhase;

namespace
{
struct Stroke
{
    double position;
    int clip;
    bool operator==(const Stroke&) const = default;
};

struct DrumRig : AudioTests::GameplayRig
{
    std::optional<DrumSystem> drum;

    void Start(bool isLevel, DrumSystem::Settings settings = {})
    {
        Build(isLevel);
        drum.emplace(events, *pool, settings, *effects);
        Restart();
    }
    void Restart()
    {
        events.Restart();
        drum->Restart();
        state->Restart();
    }
};

struct DrumFixture : ::testing::Test, DrumRig
{
};
} // namespace

TEST_F(DrumFixture, StrokesFallBeforeEachBeatWithTheDownbeatOnEachBar)
{
    Start(true);
    state->SetPhase(GameplayPhase::Play);
    // The stroke waiting on the timeline, frame by frame.
    std::vector<Stroke> pending;
    while (pending.size() < 5)
    {
        ASSERT_EQ(list.Count(), 1); // one stroke on the timeline at a time
        const auto& stroke = static_cast<const Zarnith::PlaySfxEvent&>(*list.GetFirst());
        if (pending.empty() || pending.back().position != stroke.Position())
            pending.push_back({stroke.Position(), stroke.SfxIndex()});
        driver.Frame();
    }
    driver.RunFor(0.5);
    // Each beat less the anticipation, in the timeline's double precision.
    const double early = 0.02f;
    const std::vector<Stroke> expected = {{0.0 - early, 0}, {0.5 - early, 1}, {1.0 - early, 1}, {1.5 - early, 1}, {2.0 - early, 0}};
    EXPECT_EQ(pending, expected);
    EXPECT_EQ(Started(), (std::vector<std::string>{"drum_downbeat", "drum_beat", "drum_beat", "drum_beat", "drum_downbeat"}));
    EXPECT_EQ(pool->NumTotal(), 1); // the stroke that fired is reused for the next
}

TEST_F(DrumFixture, PauseStopsTheDrumAndRestartLaysANewFirstStroke)
{
    Start(true, DrumSystem::Settings{0.02f, 3});
    state->SetPhase(GameplayPhase::Play);
    driver.RunFor(0.6);
    state->SetPhase(GameplayPhase::Pause);
    driver.RunFor(2.0);
    EXPECT_EQ(journal.Entries().size(), 2u);
    EXPECT_DOUBLE_EQ(list.GetFirst()->Position(), 1.0 - double(0.02f));

    Restart();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(pool->NumActive(), 1); // the cancelled stroke went back to the pool
    EXPECT_DOUBLE_EQ(list.GetFirst()->Position(), -double(0.02f));
    EXPECT_EQ(drum->NextBeat(), 1);
    state->SetPhase(GameplayPhase::Play);
    driver.RunFor(1.6);
    EXPECT_EQ(Started(), (std::vector<std::string>{"drum_downbeat", "drum_beat", "drum_downbeat", "drum_beat",
                                                   "drum_beat", "drum_downbeat"}));
}

TEST_F(DrumFixture, StrokesSoundOnlyWhereTheDrumBelongs)
{
    struct Case
    {
        const char* name;
        bool isLevel;
        bool audio;
        Zarnith::AudioType type;
        bool heard;
    };
    const Case cases[] = {
        {"level, beat effects", true, true, Zarnith::AudioType::Sfx, true},
        {"level, music: the drum still plays", true, true, Zarnith::AudioType::Music, true},
        {"survival, beat effects", false, true, Zarnith::AudioType::Sfx, true},
        {"survival, music: strokes fire silently", false, true, Zarnith::AudioType::Music, false},
        {"audio off", true, false, Zarnith::AudioType::Sfx, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DrumRig run;
        run.Start(c.isLevel);
        Zarnith::Preferences::SetAudio(c.audio);
        Zarnith::Preferences::SetAudioType(c.type);
        run.state->SetPhase(GameplayPhase::Play);
        run.driver.RunFor(1.1);
        EXPECT_EQ(run.drum->NextBeat(), 4); // three strokes fired, the fourth is pending
        EXPECT_EQ(run.journal.Entries().size(), c.heard ? 3u : 0u);
    }
}

// The time from each beat to the first sample of its stroke in the mixer's output.
TEST_F(DrumFixture, StrokesAreHeardOnTheBeat)
{
    struct Case
    {
        float anticipation;
        double earliest, latest; // lag bounds for the beats after the first, seconds
    };
    const Case cases[] = {
        // Fired early enough: placed on the beat's sample.
        {0.02f, -1.0 / 48000, 1.0 / 48000},
        {0.0f, 0.0, 1.0 / 60 + 1.0 / 200},  // fired at the beat: late by the frame it lands in
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.anticipation);
        DrumRig run;
        run.Start(true, DrumSystem::Settings{c.anticipation, 4});
        run.driver.Frames(7);
        run.state->SetPhase(GameplayPhase::Play);
        // Gameplay position 0 is the moment play began.
        const double origin = run.driver.App().GetTime().Time();
        run.driver.RunFor(10.0);
        ASSERT_GE(run.journal.Entries().size(), 20u);
        double worst = 0.0, sum = 0.0;
        for (std::size_t k = 1; k < run.journal.Entries().size(); ++k)
        {
            const double heard = static_cast<double>(run.journal.Entries()[k].mixerFrame) / Engine::Mixer::kSampleRate;
            const double lag = heard - (origin + 0.5 * static_cast<double>(k));
            EXPECT_GE(lag, c.earliest) << "beat " << k;
            EXPECT_LE(lag, c.latest) << "beat " << k;
            worst = std::max(worst, std::abs(lag));
            sum += lag;
        }
        std::printf("[ drum lag ] anticipation %.3f s: mean %.3f ms, worst %.3f ms over %zu beats\n",
                    c.anticipation, 1000.0 * sum / double(run.journal.Entries().size() - 1), 1000.0 * worst,
                    run.journal.Entries().size() - 1);
    }
}

TEST_F(DrumFixture, BeatsAllocateNothingOnceRunning)
{
    Start(true);
    journal.StopRecording();
    state->SetPhase(GameplayPhase::Play);
    driver.RunFor(1.0);
    TestSupport::AllocationScope allocations;
    driver.RunFor(3.0);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(drum->NextBeat(), 10); // beats 0..8 have sounded, 9 is pending
}
