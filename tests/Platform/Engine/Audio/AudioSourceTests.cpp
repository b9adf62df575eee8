/*
 * Plays clips through an audio source and reads the mixed output back at chosen times. The clips
 * hold constant levels, so each reading shows which instances sound and at what volume. Frames
 * last 10 ms, and the output is rendered as they run, so a test must run past a moment before
 * sampling it.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Audio/AudioTestSupport.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

using namespace Engine;
using AudioTestSupport::AudioTest;
using AudioTestSupport::ConstantClip;

namespace
{
class AudioSourceTest : public AudioTest
{
protected:
    // Call it once per test: it creates a scene and remembers the new object, so that the test can
    // deactivate it later.
    AudioSource& MakeSource()
    {
        Scene& scene = App().GetSceneManager().CreateScene("Audio");
        m_object = &scene.CreateObject("Source");
        return m_object->AddComponent<AudioSource>();
    }
    GameObject* m_object = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndStopSilencesEveryInstance)
{
    AudioSource& source = MakeSource();
    // The main clip sounds only on the right and the one-shot only on the left, so the two can be
    // told apart in the mix.
    source.SetClip(ConstantClip(1.0, 0.0f, 0.3f));
    auto shot = ConstantClip(0.5, 0.2f, 0.0f);
    source.PlayOneShot(shot, 1.0f);
    RunUntil(0.1);
    source.PlayOneShot(shot, 0.5f);
    source.Play();
    RunUntil(0.2);
    EXPECT_FLOAT_EQ(Left(0.05), 0.2f);
    EXPECT_FLOAT_EQ(Left(0.15), 0.3f); // 0.2 + 0.5 × 0.2: the second did not cut the first
    EXPECT_FLOAT_EQ(Right(0.15), 0.3f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    RunUntil(0.3);
    EXPECT_FLOAT_EQ(Left(0.25), 0.0f);
    EXPECT_FLOAT_EQ(Right(0.25), 0.0f);
}

TEST_F(AudioSourceTest, VolumeAndPitchReachOneShotsStillSounding)
{
    AudioSource& source = MakeSource();
    source.PlayOneShot(ConstantClip(0.2, 0.4f, 0.4f), 0.5f);
    RunUntil(0.05);
    source.SetPitch(2.0f);
    source.SetVolume(0.5f);
    // 0.15 s of clip left at double speed: it ends at 0.125 s instead of 0.2 s.
    RunUntil(0.11);
    EXPECT_TRUE(source.IsPlaying());
    // Before the change only the shot's own volume counts, 0.4 × 0.5 = 0.2. The source volume of
    // 0.5 then halves that to 0.1.
    EXPECT_FLOAT_EQ(Left(0.02), 0.2f);
    EXPECT_FLOAT_EQ(Left(0.1), 0.1f);
    RunUntil(0.14);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndTimeFollowsIt)
{
    AudioSource& source = MakeSource();
    source.SetClip(ConstantClip(1.0, 0.5f, 0.5f));
    source.Play();
    RunUntil(0.3);
    // The tolerance is slightly more than one 10 ms frame, because playback time is only observed
    // between frames.
    EXPECT_NEAR(source.Time(), 0.3, 0.011);
    source.Play();
    RunUntil(0.4);
    EXPECT_NEAR(source.Time(), 0.1, 0.011);
    EXPECT_FLOAT_EQ(Left(0.35), 0.5f); // one instance, not two
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSource)
{
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    // The clip lasts 0.1 s, so at 0.25 s it can only still be playing because it loops.
    source.SetClip(ConstantClip(0.1, 0.5f, 0.5f));
    source.Play();
    RunUntil(0.25);
    EXPECT_TRUE(source.IsPlaying()); // looping past the clip's end
    m_object->SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    RunUntil(0.4);
    EXPECT_FLOAT_EQ(Left(0.35), 0.0f);
}
} // namespace
