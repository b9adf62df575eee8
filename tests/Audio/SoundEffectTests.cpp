/*
 * Checks when a SoundEffect agrees to play and what then reaches the mixer. Time moves only when a
 * test runs the frame driver, so delays and clip lengths can be placed exactly between two plays.
 * The limits are judged by the answers of Play, while overlap, stopping and scheduling are judged
 * by the captured mixer output together with the entries of the journal. Recording and capture
 * therefore have to be started before the play they should see.
 */
#include "Audio/AudioTestSupport.h"
#include "Audio/SoundEffect.h"
#include "Audio/SoundEffectJournal.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include <gtest/gtest.h>

using Moltrask::ClipVariant;
using Moltrask::SoundEffect;

namespace
{
struct SoundEffectFixture : ::testing::Test
{
    // The driver comes first because the scene, the object and both components are references to
    // things that live inside its application.
    TestSupport::FrameDriver driver{0.01};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Sfx");
    Engine::GameObject& object = scene.CreateObject("effect");
    Engine::AudioSource& source = object.AddComponent<Engine::AudioSource>();
    SoundEffect& effect = object.AddComponent<SoundEffect>();

    // Setup picks up the AudioSource of the same object, so it runs only after both components
    // have been added.
    SoundEffectFixture() { effect.Setup(); }

    // Volume and pitch stay at 1.0, so cases differ only in length, cap and delay.
    static ClipVariant Variant(double seconds, int hardCap, float delay)
    {
        return ClipVariant{AudioTests::MakeClip("c", seconds), 1.0f, 1.0f, 1.0f, 1.0f, hardCap, delay};
    }
    // Plays clip 0 at each time of the run (seconds from now) and gives the answers.
    std::vector<bool> PlayAt(std::initializer_list<double> times)
    {
        std::vector<bool> answers;
        double now = 0.0;
        // The times must ascend. Only the difference to the previous one is run, so 0.0 followed
        // by 0.3 plays at once and again 0.3 s later.
        for (const double t : times)
        {
            if (t > now)
                driver.RunFor(t - now);
            now = t;
            answers.push_back(effect.Play(0));
        }
        return answers;
    }
};
} // namespace

TEST_F(SoundEffectFixture, DelayAndHardCapLimitEachClip)
{
    struct Case
    {
        const char* name;
        double length;
        int hardCap;
        float delay;
        std::initializer_list<double> times;
        std::vector<bool> expected;
    };
    // A cap or delay of 0 sets no limit. With cap 2, the plays at 0.0 and 0.3 still sound at 0.6,
    // so the third is refused; by 1.4 both have ended, at 1.0 and 1.3. With delay 0.1, 0.05 is too
    // early and 0.12 is late enough.
    const Case cases[] = {
        {"cap 2 on a 1 s clip", 1.0, 2, 0.0f, {0.0, 0.3, 0.6, 1.4}, {true, true, false, true}},
        {"no cap", 1.0, 0, 0.0f, {0.0, 0.3, 0.6, 1.4}, {true, true, true, true}},
        {"delay 0.1", 1.0, 0, 0.1f, {0.0, 0.05, 0.12}, {true, false, true}},
        {"cap 1 lets the next start once the clip ended", 0.25, 1, 0.0f, {0.0, 0.2, 0.3}, {true, false, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases follow each other on one effect without a pause. The last one has cap 1 and
        // expects its first play to pass although 1 s clips of the case before still sound, so new
        // clips must begin with fresh limits.
        effect.SetClips({Variant(c.length, c.hardCap, c.delay)});
        EXPECT_EQ(PlayAt(c.times), c.expected);
    }
}

TEST_F(SoundEffectFixture, MasterDelayLimitsOnlyRandomPlays)
{
    effect.SetClips({Variant(0.1, 0, 0.0f), Variant(0.1, 0, 0.0f)});
    effect.SetMasterDelay(0.5f);
    EXPECT_TRUE(effect.Play());
    driver.Frame(0.2);
    EXPECT_EQ(effect.GetRandomClipIndex(), -1);
    EXPECT_FALSE(effect.Play());
    EXPECT_TRUE(effect.Play(1)); // not limited, but it counts as the last play
    driver.Frame(0.3);
    // 0.5 s have passed since the first play but only 0.3 s since Play(1), so the random pick is
    // still held back. Another 0.25 s makes it 0.55 s, past the delay of 0.5.
    EXPECT_EQ(effect.GetRandomClipIndex(), -1);
    driver.Frame(0.25);
    EXPECT_GE(effect.GetRandomClipIndex(), 0);
    EXPECT_TRUE(effect.Play());
}

TEST_F(SoundEffectFixture, InvalidIndexWarnsAndEmptyEffectIsSilent)
{
    Engine::LogCapture log;
    effect.SetClips({Variant(0.1, 0, 0.0f), Variant(0.1, 0, 0.0f), Variant(0.1, 0, 0.0f)});
    EXPECT_FALSE(effect.Play(5));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Clip with index 5 doesn't exist"));
    EXPECT_FALSE(effect.Play(-1));
    // Both bad indexes warn, the negative one as well as the one past the end.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);

    effect.SetClips({});
    EXPECT_EQ(effect.GetRandomClipIndex(), -1);
    EXPECT_FALSE(effect.Play());
}

TEST_F(SoundEffectFixture, PlaysOneShotsThatOverlapAndStopTogether)
{
    auto& mixer = driver.App().GetService<Engine::Mixer>();
    auto& journal = driver.App().GetService<Moltrask::SoundEffectJournal>();
    journal.StartRecording(8);
    effect.SetClips({ClipVariant{AudioTests::MakeClip("c", 1.0, 0.25f), 0.8f, 0.8f, 1.5f, 1.5f, 0, 0.0f}});
    // Capture starts right before the first play, so the times given to PeakBetween count from
    // that play.
    mixer.StartCapture(1.0);

    EXPECT_TRUE(effect.Play(0));
    driver.Frame(0.1);
    EXPECT_TRUE(effect.Play(0));
    driver.Frame(0.1);
    driver.Frame(0.1); // the output lags the frames by one
    // The pitch is set on the source, while the 0.8 goes with each shot and leaves the source's
    // own volume at 1.
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    // Two instances at 0.25 × 0.8 each sound together.
    EXPECT_NEAR(AudioTests::PeakBetween(mixer, 0.12, 0.19), 0.4f, 0.01f);
    ASSERT_EQ(journal.Entries().size(), 2u);
    EXPECT_NEAR(journal.Entries()[1].time - journal.Entries()[0].time, 0.1, 1e-9);

    effect.Stop(); // at 0.3 s
    driver.Frame(0.1);
    driver.Frame(0.1);
    EXPECT_FALSE(source.IsPlaying());
    // One instance alone would peak at 0.25 × 0.8 = 0.2, so a level above 0.3 shows that both
    // sounded up to the stop.
    EXPECT_GT(AudioTests::PeakBetween(mixer, 0.25, 0.29), 0.3f); // heard until the stop's own time
    EXPECT_LT(AudioTests::PeakBetween(mixer, 0.35, 0.4), 1e-4f);
}

TEST_F(SoundEffectFixture, SetupTakesTheSourceAndItsWakeFlag)
{
    Engine::GameObject& other = scene.CreateObject("other");
    auto& otherSource = other.AddComponent<Engine::AudioSource>();
    // The flag has to be set before Setup, which moves it from the source to the effect; left on
    // both, the source could also start by itself.
    otherSource.SetPlayOnAwake(true);
    auto& otherEffect = other.AddComponent<SoundEffect>();
    otherEffect.Setup();
    EXPECT_EQ(otherEffect.Source(), &otherSource);
    EXPECT_TRUE(otherEffect.PlayOnEnable());
    EXPECT_FALSE(otherSource.PlayOnAwake());
}

TEST_F(SoundEffectFixture, ScheduledPlayStartsOnTheExactMixerFrame)
{
    auto& mixer = driver.App().GetService<Engine::Mixer>();
    auto& journal = driver.App().GetService<Moltrask::SoundEffectJournal>();
    journal.StartRecording(4);
    effect.SetClips({Variant(0.1, 0, 0.0f)});
    driver.Frame();
    mixer.StartCapture(1.0);
    const std::uint64_t captureStart = mixer.CaptureStartFrame();

    ASSERT_TRUE(effect.PlayScheduled(0, 0.0123));
    driver.Frames(5);
    const std::span<const float> out = mixer.Captured();
    std::size_t first = 0;
    // The samples are interleaved in pairs, so frame n begins at index 2n and there are size / 2
    // frames. The bound ends the search if the output is silent, and the comparison below then
    // fails.
    while (first < out.size() / 2 && out[first * 2] == 0.0f)
        ++first;
    // 0.0123 × 48000 is 590.4, which lands on the whole frame 590.
    EXPECT_EQ(first, 590u); // 0.0123 s × 48 kHz after the frame the play was asked in
    ASSERT_EQ(journal.Entries().size(), 1u);
    EXPECT_EQ(journal.Entries()[0].mixerFrame, captureStart + 590);
}
