/*
 * Exercises MusicPlayer from request to audible result. The fixture writes small WAV files of
 * constant level, points the path lookup at them and builds a catalog of four songs. Each test
 * then issues play, fade, pause or stop requests, advances simulated time with RunUntil or single
 * driver frames, and checks either the captured level at a chosen moment or the player's own
 * state. Because a layer is a flat level, any captured value is the sum of layer levels times the
 * fades in force, so expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Platform/Engine/Audio/AudioTestSupport.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Support/AllocationCounter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

using namespace Engine;
using AudioTestSupport::AudioTest;

namespace
{
// Songs whose layers are constant levels on one channel, so that each song and layer can be read
// back separately: "left" on the left channel, "right" on the right.
class MusicPlayerTest : public AudioTest
{
protected:
    MusicPlayerTest()
    {
        // The folder must be set before the first WriteConstant, which builds its paths from
        // m_folder.
        m_folder = AudioTestSupport::FreshFolder("zarnith_music_player");
        WriteConstant("left_0", 2.0, 0.5f, 0.0f);
        WriteConstant("left_1", 2.0, 0.25f, 0.0f);
        WriteConstant("right_0", 2.0, 0.0f, 0.5f);
        WriteConstant("once_0", 0.3, 0.5f, 0.0f);
        Paths::SetGeneratedFolder(m_folder);

        SongCatalog catalog;
        catalog.crossFadeTime = 1.0f;
        // A song's position here is the index the player answers with: "left" is 0 and "right" is
        // 1. The last field says whether the song loops. "broken" names a clip that is never
        // written, to provoke a load failure.
        catalog.songs = {{"left", {"left_0", "left_1"}, true},
                         {"right", {"right_0"}, true},
                         {"once", {"once_0"}, false},
                         {"broken", {"missing_clip"}, true}};
        Scene& scene = App().GetSceneManager().CreateScene("Game");
        m_player = &scene.CreateObject("Music").AddComponent<MusicPlayer>();
        m_player->SetCatalog(catalog);
    }
    // The generated folder is set through a static call and would outlast the fixture, so it is
    // put back for whatever test runs next.
    ~MusicPlayerTest() override { Paths::Reset(); }

    void WriteConstant(const std::string& name, double seconds, float left, float right)
    {
        // Samples are interleaved in stereo: 2.0 s at 24000 Hz gives 48000 frames and a vector of
        // 96000 floats.
        const auto frames = static_cast<std::size_t>(seconds * 24000);
        std::vector<float> samples(frames * 2);
        for (std::size_t i = 0; i < frames; ++i)
        {
            samples[2 * i] = left;
            samples[2 * i + 1] = right;
        }
        AudioTestSupport::WriteFile(m_folder / "Audio" / (name + ".wav"), WavWriter::Encode16(samples, 2, 24000));
    }

    MusicPlayer& Player() { return *m_player; }

    std::filesystem::path m_folder;
    // Belongs to the scene object it was added to; the fixture only borrows it and must not delete
    // it.
    MusicPlayer* m_player = nullptr;
};

constexpr float kTolerance = 2e-3f; // 16-bit files and 10 ms frames

TEST_F(MusicPlayerTest, IntroFadeRisesLinearlyToFullVolume)
{
    // The fade multiplies the layer's 0.5: a quarter of the way through the second it reads 0.5 *
    // 0.25 = 0.125.
    EXPECT_EQ(Player().PlaySong("left", 0, 1.0f), 0);
    RunUntil(1.2);
    EXPECT_NEAR(Left(0.25), 0.125f, kTolerance);
    EXPECT_NEAR(Left(0.5), 0.25f, kTolerance);
    EXPECT_NEAR(Left(1.1), 0.5f, kTolerance); // layer 1 runs silent
}

TEST_F(MusicPlayerTest, NoFadeStartsAtFullVolumeWithTheRequestedLayers)
{
    // Asking for layer 1 makes layer 0 sound as well, hence 0.5 + 0.25 = 0.75 from the first
    // millisecond.
    EXPECT_EQ(Player().PlaySong("left", 1, 0.0f), 0);
    RunUntil(0.3);
    EXPECT_NEAR(Left(0.001), 0.75f, kTolerance);
    const double start = Now();
    Player().FadeLayer(1, false, 0.5f);
    RunUntil(start + 0.6);
    // Halfway through its fade layer 1 adds 0.125 to the steady 0.5 of layer 0; once faded out, it
    // adds nothing.
    EXPECT_NEAR(Left(start + 0.25), 0.625f, kTolerance);
    EXPECT_NEAR(Left(start + 0.55), 0.5f, kTolerance);
}

TEST_F(MusicPlayerTest, InvalidRequestsAnswerMinusOneOrFalse)
{
    struct Case
    {
        const char* name;
        int layer;
    };
    LogCapture log;
    // An empty name, an unknown name, a layer on either side of the valid 0 to 1 of "left", and a
    // song whose clip file does not exist.
    for (const Case& c : {Case{"", 0}, Case{"nothing", 0}, Case{"left", -1}, Case{"left", 2}, Case{"broken", 0}})
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.layer));
        EXPECT_EQ(Player().PlaySong(c.name, c.layer, 0.0f), -1);
        EXPECT_FALSE(Player().CrossFadeToSong(c.name, c.layer));
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "Audio clip missing_clip not found"));
    EXPECT_EQ(Player().CurrentSong(), -1);
}

TEST_F(MusicPlayerTest, CrossFadeUsesTheGlobalTimeForInfinity)
{
    Player().PlaySong("left", 0, 0.0f);
    RunUntil(0.5);
    // The constant stands for the catalog's crossFadeTime, 1 s here. Midway both songs are at half
    // of 0.5, so each channel reads 0.25.
    EXPECT_TRUE(Player().CrossFadeToSong("right", 0, MusicPlayer::kUseGlobalCrossFadeTime));
    const double start = Now();
    RunUntil(start + 1.2);
    EXPECT_NEAR(Left(start + 0.5), 0.25f, kTolerance);
    EXPECT_NEAR(Right(start + 0.5), 0.25f, kTolerance);
    EXPECT_NEAR(Left(start + 1.1), 0.0f, kTolerance);
    EXPECT_NEAR(Right(start + 1.1), 0.5f, kTolerance);
    EXPECT_EQ(Player().CurrentSong(), 1);
}

TEST_F(MusicPlayerTest, CrossFadeToTheSongAlreadyPlayingKeepsItGoing)
{
    Player().PlaySong("left", 0, 0.0f);
    RunUntil(0.5);
    EXPECT_TRUE(Player().CrossFadeToSong("left", 0, 1.0f));
    RunUntil(0.8);
    // A restart at 0.5 would make the song time about 0.3 here instead of 0.8.
    EXPECT_NEAR(Player().SongTime(), Now(), 0.02);
    EXPECT_NEAR(Left(0.7), 0.5f, kTolerance);
}

TEST_F(MusicPlayerTest, CrossFadeDuringAFadeIsNotLost)
{
    Player().PlaySong("left", 0, 0.0f);
    RunUntil(0.1);
    Player().CrossFadeToSong("right", 0, 1.0f);
    RunUntil(0.5);
    // The first cross-fade is only 0.4 s into its second when it is reversed. If this request were
    // dropped, "right" would be at full level by 1.2 and "left" silent.
    EXPECT_TRUE(Player().CrossFadeToSong("left", 0, 0.5f));
    RunUntil(1.3);
    EXPECT_EQ(Player().CurrentSong(), 0);
    EXPECT_NEAR(Left(1.2), 0.5f, kTolerance);
    EXPECT_NEAR(Right(1.2), 0.0f, kTolerance);
}

TEST_F(MusicPlayerTest, StopAllFadesOutThenStops)
{
    Player().PlaySong("left", 0, 0.0f);
    RunUntil(0.2);
    Player().StopAll(1.0f);
    const double start = Now();
    RunUntil(start + 1.1);
    EXPECT_NEAR(Left(start + 0.5), 0.25f, kTolerance);
    // Compared without the usual tolerance: after the fade the output has to be zero, not merely
    // faint.
    EXPECT_FLOAT_EQ(Left(start + 1.05), 0.0f);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Player().CurrentSong(), -1);
}

TEST_F(MusicPlayerTest, StopAllWhilePausedStopsAtOnce)
{
    Player().PlaySong("left", 0, 0.0f);
    RunUntil(0.2);
    Player().Pause();
    Player().StopAll(1.0f);
    // Only 0.05 s passes, far less than the requested fade of 1 s, so a stop that waited for the
    // fade would still count as playing. The UnPause that follows must not bring the song back.
    RunUntil(0.25);
    EXPECT_FALSE(Player().IsPlaying());
    Player().UnPause();
    RunUntil(0.4);
    EXPECT_FLOAT_EQ(Left(0.35), 0.0f);
}

TEST_F(MusicPlayerTest, PauseSilencesAndUnPauseResumesWhereItStood)
{
    Player().PlaySong("left", 1, 0.0f);
    RunUntil(0.4);
    Player().Pause();
    RunUntil(0.9);
    EXPECT_TRUE(Player().IsPaused());
    EXPECT_FLOAT_EQ(Left(0.6), 0.0f);
    // The clock is at 0.9 but the song stands at 0.4, as the 0.5 s of pause do not count. Another
    // 0.3 s after UnPause brings it to about 0.7.
    const double position = Player().SongTime();
    EXPECT_NEAR(position, 0.4, 0.02);
    Player().UnPause();
    RunUntil(1.2);
    EXPECT_NEAR(Left(1.1), 0.75f, kTolerance); // both layers, still in step
    EXPECT_NEAR(Player().SongTime(), position + 0.3, 0.02);
}

TEST_F(MusicPlayerTest, SongThatDoesNotLoopRaisesFinishedOnce)
{
    int finished = 0;
    std::string name;
    Player().SongFinished.Add([&](const SongDefinition& song) {
        ++finished;
        name = song.name;
    });
    Player().PlaySong("once", 0, 0.0f);
    RunUntil(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(name, "once");
    EXPECT_EQ(Player().CurrentSong(), -1);

    Player().PlaySong("right", 0, 0.0f); // loops: never finishes
    // The clip lasts 2 s, so these 4 s carry it past its end and exercise the loop.
    RunUntil(5.0);
    EXPECT_EQ(finished, 1);
    Player().StopAll(0.0f);
    RunUntil(5.5);
    EXPECT_EQ(finished, 1); // a stop is not an end
}

TEST_F(MusicPlayerTest, SongFinishedIsRaisedEvenWhenItsVoiceIsReusedAtOnce)
{
    int finished = 0;
    Player().SongFinished.Add([&](const SongDefinition&) { ++finished; });
    // With 5 ms steps, a song of 0.3 s started at 0.002 ends at 0.302, between the steps at 0.300
    // and 0.305.
    m_driver.Frame(0.002); // the song then ends between two fixed steps
    Player().PlaySong("once", 0, 0.0f);
    // Every other voice busy: the song's voice is the only one free once it ends, and an effect
    // started in a frame without a fixed step takes it before the player looks.
    auto silence = AudioTestSupport::ConstantClip(5.0, 0.0f, 0.0f);
    // Counts from 1 because the song's single layer already holds one voice. The filler clips last
    // 5 s, so none of them frees a voice during the loop below.
    for (int i = 1; i < Mixer::kMaxVoices; ++i)
        GetMixer().Play(silence, {});
    bool reused = false;
    while (Now() < 0.5)
    {
        m_driver.Frame(0.001);
        // Play stands before the "or" so that it runs whenever a voice is free, even after reused
        // has become true.
        if (GetMixer().ActiveVoices() < Mixer::kMaxVoices)
            reused = GetMixer().Play(silence, {}).IsValid() || reused;
    }
    EXPECT_TRUE(reused);
    EXPECT_EQ(finished, 1);
}

// A running game: music cross-fading and ducking, an effect fired every frame. None of it allocates.
TEST_F(MusicPlayerTest, FramesWithMusicAndEffectsDoNotAllocate)
{
    // No level is read back in this test, so the capture is off while allocations are counted.
    GetMixer().StopCapture();
    auto& source = m_player->GetGameObject().AddComponent<AudioSource>();
    auto shot = AudioTestSupport::ConstantClip(0.05, 0.1f, 0.1f);
    Player().PlaySong("left", 1, 0.5f);
    Player().CrossFadeToSong("right", 0, 1.0f); // the first cross-fade sizes the lists
    m_driver.Frames(3);
    Player().CrossFadeToSong("left", 0, 1.0f);
    m_driver.Frames(3);
    // Counting starts only after both songs, the cross-fades and a few frames have run, which
    // leaves first-use growth outside the measurement.
    TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 60; ++frame)
    {
        source.PlayOneShot(shot, 0.5f);
        source.SetPitch(1.0f + 0.01f * static_cast<float>(frame % 10));
        Player().SetGlobalVolume(frame % 20 < 10 ? 0.2f : 1.0f);
        // Flips direction each frame with a 0.1 s fade, so fades are constantly replaced while the
        // cross-fade may still be running.
        Player().FadeLayer(1, frame % 2 == 0, 0.1f);
        m_driver.Frame();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(MusicPlayerTest, GlobalVolumeIsClampedAndScalesTheMusic)
{
    struct Case
    {
        float set;
        float expected;
    };
    // NaN needs its own case: comparisons with it are false, so a plain clamp would let it
    // through, and a NaN volume would not compare equal to 0.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.5f, 0.5f}, Case{2.0f, 1.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}})
    {
        Player().SetGlobalVolume(c.set);
        EXPECT_EQ(Player().GlobalVolume(), c.expected) << c.set;
    }
    // Set before the song starts, so it must also apply to music begun later: 0.5 * 0.5 = 0.25.
    Player().SetGlobalVolume(0.5f);
    Player().PlaySong("right", 0, 0.0f);
    RunUntil(0.2);
    EXPECT_NEAR(Right(0.1), 0.25f, kTolerance);
}
} // namespace
