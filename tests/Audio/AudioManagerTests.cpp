/*
 * Checks AudioManager mostly by what comes out of the mixer, not by its own state alone. Generated
 * clips with known peak levels are played on simulated time while the mixer captures its output,
 * and the peak in a short window is compared with the expected gain. The fixture's capture starts
 * when its construction ends, so the times in a test count from there. Songs, fades, finished
 * tracks and ducking are covered, the last also through sound effects.
 */
#include "Audio/AudioManager.h"
#include "Audio/AudioTestSupport.h"
#include "Audio/SoundEffect.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include <gtest/gtest.h>

namespace
{
// The two levels lie well apart, so a peak tells which song is heard and whether a cross-fade is
// still under way.
constexpr float kA = 0.5f; // level of song "a"
constexpr float kB = 0.2f; // level of song "b"

struct AudioManagerFixture : ::testing::Test
{
    AudioTests::GeneratedAudioFolder folder;
    TestSupport::FrameDriver driver{0.01};
    Engine::Mixer& mixer = driver.App().GetService<Engine::Mixer>();
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    Engine::MusicPlayer& player = scene.CreateObject("music").AddComponent<Engine::MusicPlayer>();
    // Created in the constructor body, once the player has its catalog.
    std::unique_ptr<Moltrask::AudioManager> manager;

    AudioManagerFixture()
    {
        folder.Add("a0", 4.0, kA);
        folder.Add("b0", 4.0, kB);
        folder.Add("once0", 0.3, kA);
        Engine::SongCatalog catalog;
        catalog.crossFadeTime = 0.5f;
        catalog.songs = {{"a", {"a0"}, true}, {"b", {"b0"}, true}, {"once", {"once0"}, false}};
        player.SetCatalog(catalog);
        manager = std::make_unique<Moltrask::AudioManager>(player);
        // Starts last, so time 0 is the moment the test body begins. The capture is set to four
        // seconds, and times looked up have to stay within that.
        mixer.StartCapture(4.0);
    }

    // Output level around a time of the run (seconds since the capture began).
    float LevelAt(double t) const { return AudioTests::PeakBetween(mixer, t - 0.005, t + 0.005); }
};
} // namespace

TEST_F(AudioManagerFixture, UnknownSongWarnsOnceAndClearsBgm)
{
    ASSERT_TRUE(manager->PlayFromStart("a", 0.0f));
    EXPECT_EQ(manager->Bgm(), "a");
    Engine::LogCapture log;
    EXPECT_FALSE(manager->PlayFromStart("nothing", 0.0f));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "AudioManager: Failed playing nothing"));
    // The failed request clears the name even though "a" had been started before it.
    EXPECT_EQ(manager->Bgm(), "");
    EXPECT_FALSE(manager->CrossFade("", Engine::MusicPlayer::kUseGlobalCrossFadeTime));
    EXPECT_FALSE(manager->SetBgm("nothing"));
    // An empty name counts as a failure like an unknown one: one warning from PlayFromStart, one
    // from CrossFade and one from SetBgm.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 3u);
}

TEST_F(AudioManagerFixture, SetBgmStartsAtFullVolumeThenCrossFadesWithTheGlobalTime)
{
    ASSERT_TRUE(manager->SetBgm("a"));
    driver.RunFor(0.5);
    EXPECT_NEAR(LevelAt(0.02), kA, 0.01f); // no intro fade
    ASSERT_TRUE(manager->SetBgm("b"));
    driver.RunFor(1.0);
    // The second song is set at 0.5 s and the fade lasts 0.5 s, so 0.75 is its middle. The peak
    // must lie between 0.25 and 0.45, clear of both songs' own levels.
    const float middle = LevelAt(0.75);
    EXPECT_GT(middle, kB + 0.05f);
    EXPECT_LT(middle, kA - 0.05f);
    EXPECT_NEAR(LevelAt(1.1), kB, 0.01f); // the 0.5 s fade of the catalog is over
    EXPECT_EQ(manager->Bgm(), "b");

    manager->Stop(0.0f);
    EXPECT_EQ(manager->Bgm(), "");
}

TEST_F(AudioManagerFixture, FinishedSongIsReportedByName)
{
    std::vector<std::string> finished;
    manager->TrackFinished().Add([&](const std::string& name) { finished.push_back(name); });
    manager->PlayFromStart("once", 0.0f);
    // The song's one clip lasts 0.3 s, so it ends well inside this run. The list compared below
    // also shows that it is reported once.
    driver.RunFor(0.6);
    EXPECT_EQ(finished, std::vector<std::string>{"once"});
}

TEST_F(AudioManagerFixture, DuckingTimings)
{
    struct Expectation
    {
        double time;
        float volume; // the music's gain at that time
    };
    struct Case
    {
        const char* name;
        double secondAt; // < 0: a single ducking
        std::vector<Expectation> expected;
    };
    // In the first case the fades lie inside the second asked for: the gain is down by 0.12 s,
    // still down at 0.88 and full again at 1.05. In the second case the later request runs from
    // 0.5 to 2.5 s, so the gain stays at 0.2 at 1.5 s, where the first request alone would have
    // ended, and is full at 2.55.
    const Case cases[] = {
        {"one ducking", -1.0, {{0.12, 0.2f}, {0.5, 0.2f}, {0.88, 0.2f}, {1.05, 1.0f}, {1.5, 1.0f}}},
        {"a second one at 0.5 s", 0.5, {{0.12, 0.2f}, {0.95, 0.2f}, {1.5, 0.2f}, {2.25, 0.2f}, {2.55, 1.0f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, driver and capture instead of the fixture's, so its times
        // start at zero and no earlier ducking carries over.
        AudioTests::GeneratedAudioFolder caseFolder;
        TestSupport::FrameDriver run{0.01};
        caseFolder.Add("a0", 4.0, kA);
        auto& music = run.App().GetSceneManager().CreateScene("Game").CreateObject("music").AddComponent<Engine::MusicPlayer>();
        Engine::SongCatalog catalog;
        catalog.songs = {{"a", {"a0"}, true}};
        music.SetCatalog(catalog);
        Moltrask::AudioManager audio(music);
        auto& output = run.App().GetService<Engine::Mixer>();
        output.StartCapture(4.0);
        audio.PlayFromStart("a", 0.0f);

        audio.TemporaryVolume(0.2f, 1.0f);
        if (c.secondAt >= 0.0)
        {
            run.RunFor(c.secondAt);
            audio.TemporaryVolume(0.2f, 2.0f);
        }
        // Brings both cases to 3 s in total: 3.0 for the single ducking, 0.5 + 2.5 for the double
        // one.
        run.RunFor(3.0 - std::max(0.0, c.secondAt));
        EXPECT_FALSE(audio.IsDucking());
        EXPECT_FLOAT_EQ(audio.CurrentVolume(), 1.0f);
        for (const Expectation& e : c.expected)
            EXPECT_NEAR(AudioTests::PeakBetween(output, e.time - 0.005, e.time + 0.005), kA * e.volume, 0.01f)
                << "at " << e.time;
        // On the way down and up the level lies between.
        const float down = AudioTests::PeakBetween(output, 0.045, 0.055);
        // At 0.05 s the peak must lie between 0.12 and 0.48, which rules out a gain that jumps
        // straight to its target.
        EXPECT_GT(down, kA * 0.2f + 0.02f);
        EXPECT_LT(down, kA - 0.02f);
    }
}

TEST_F(AudioManagerFixture, PlaySfxDucksForTheClipEvenWhenTheEffectRefuses)
{
    auto& object = scene.CreateObject("sfx");
    object.AddComponent<Engine::AudioSource>();
    auto& effect = object.AddComponent<Moltrask::SoundEffect>();
    effect.Setup();
    // The clip's 0.5 s matter here, as PlaySfx takes the length of the ducking from the clip.
    effect.SetClips({Moltrask::ClipVariant{AudioTests::MakeClip("blip", 0.5, 0.1f), 1, 1, 1, 1, 1, 0.0f}});
    manager->PlayFromStart("a", 0.0f);

    manager->PlaySfx(effect, 0, 0.2f);
    EXPECT_TRUE(manager->IsDucking());
    driver.RunFor(0.1);
    EXPECT_NEAR(manager->CurrentVolume(), 0.2f, 1e-3f);
    manager->PlaySfx(effect, 0, 0.2f); // capped: the first instance still sounds
    driver.RunFor(0.5);
    // The first ducking would be over at about 0.5 s. The second request came at 0.1 s and asks
    // for another 0.5 s, so the music is still ducked at 0.6 s and back at full volume by 0.8 s.
    EXPECT_TRUE(manager->IsDucking()); // the refused play extended the ducking
    driver.RunFor(0.2);
    EXPECT_FALSE(manager->IsDucking());
    EXPECT_NEAR(manager->CurrentVolume(), 1.0f, 1e-3f);
}
