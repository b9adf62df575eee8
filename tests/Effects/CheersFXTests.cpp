/*
 * Checks that CheersFX drives the volume of its AudioSource along a curve in real time, restarts
 * on a second Play and stays silent when sound is off.
 */
#include <gtest/gtest.h>

#include "Audio/AudioTestSupport.h"
#include "Audio/GameplayAudioFixture.h"
#include "Effects/CheersFX.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"

namespace
{
struct CheersFixture : ::testing::Test
{
    // Declared first, so the preferences are set up before the app and outlive it.
    AudioTests::PrivatePreferences preferences;
    TestSupport::FrameDriver driver{0.01};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
    Engine::AudioSource& source = scene.CreateObject("cheers").AddComponent<Engine::AudioSource>();
    Zarnith::CheersFX& cheers = source.GetGameObject().AddComponent<Zarnith::CheersFX>();

    CheersFixture()
    {
        // The clip is longer than the one-second curve, so it does not run out before the fade
        // ends.
        source.SetClip(AudioTests::MakeClip("cheers", 3.0));
        cheers.SetSource(&source);
        // Swells to full, then fades out.
        cheers.SetCurve(Engine::AnimationCurve({{0.0f, 0.2f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
        cheers.SetDuration(1.0f);
    }
    // The time scale is global, so it is restored for the tests that follow.
    ~CheersFixture() override { Engine::Time::SetTimeScale(1.0f); }
};
} // namespace

// The loudness follows the curve on real time, even with the game clock stopped, and a second
// cheer starts the curve over.
TEST_F(CheersFixture, TheVolumeFollowsItsCurveOnRealTimeAndAPlayStartsOver)
{
    Zarnith::Preferences::SetAudio(true);
    Engine::Time::SetTimeScale(0.0f);
    cheers.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.2f);
    driver.RunFor(0.5);
    EXPECT_NEAR(source.Volume(), 1.0f, 0.05f);
    // At 0.75 the curve is halfway between 1.0 and 0.0.
    driver.RunFor(0.25);
    EXPECT_NEAR(source.Volume(), 0.5f, 0.05f);

    cheers.Play();
    EXPECT_FLOAT_EQ(source.Volume(), 0.2f);
    // A quarter of the way in, it is halfway from 0.2 to 1.0, which is 0.6.
    driver.RunFor(0.25);
    EXPECT_NEAR(source.Volume(), 0.6f, 0.05f);
    driver.RunFor(1.0);
    EXPECT_NEAR(source.Volume(), 0.0f, 0.01f);
}

TEST_F(CheersFixture, SilentWhileTheSoundIsOff)
{
    Zarnith::Preferences::SetAudio(false);
    cheers.Play();
    EXPECT_FALSE(source.IsPlaying());
}
