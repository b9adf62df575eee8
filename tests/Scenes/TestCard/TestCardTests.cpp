/*
 * Drives the test card scene through simulated frames of 10 ms and checks what a player would see
 * and hear. Two fixtures load the scene by name through the scene manager: one checks the turning
 * shape and the frame rate label, the other also captures the mixer's output and checks song,
 * button click and particles. Input is only queued, so a test has to run at least one frame before
 * it looks for the effect. Time advances by the frames a test asks for, which lets it compare
 * angles and counts with exact expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/ParticleRenderer.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/TestCard/QuarterTurner.h"
#include "Scenes/TestCard/TestCardScene.h"
#include "Scenes/TestCard/TestCardSound.h"
#include "Support/AllocationCounter.h"
#include "Support/FixedAdvanceFont.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// Loads the card in the constructor, so a failed load shows as a null m_scene, which the first
// test asserts before it uses Turner().
class TestCardShapeTest : public ::testing::Test
{
protected:
    TestCardShapeTest()
    {
        m_driver.App().GetService<Renderer>().SetTextRenderer(&m_font);
        Zarnith::TestCardScene::Register(m_driver.App().GetSceneManager());
        m_driver.App().GetSceneManager().LoadSceneAsync(Zarnith::TestCardScene::kName);
        // LoadSceneAsync only asks for the scene; this frame lets the load happen, and GetScene is
        // called after it.
        m_driver.Frame();
        m_scene = m_driver.App().GetSceneManager().GetScene(Zarnith::TestCardScene::kName);
    }
    Transform& Turner() { return m_scene->Find("Turner")->GetTransform(); }

    // Declared before the driver so that it is destroyed after it: the renderer inside the
    // driver's app was given this font's address.
    TestSupport::FixedAdvanceFont m_font;
    TestSupport::FrameDriver m_driver{1.0 / 100.0};
    Scene* m_scene = nullptr;
};
} // namespace

TEST_F(TestCardShapeTest, EveryTapOrKeyTurnsAQuarterClockwiseInAnEighthOfASecond)
{
    ASSERT_NE(m_scene, nullptr);
    m_driver.App().GetInput().QueuePointerDown({10, 10});
    // Six frames are 60 ms, about half of the 125 ms turn, so the angle must lie strictly between
    // start and end.
    m_driver.Frames(6);
    // Angles read as 0 to 360, so a clockwise turn from 0 runs down from 360: a quarter ends at
    // 270, not at -90.
    const float halfway = Turner().LocalEulerZ();
    EXPECT_GT(halfway, 270.0f);
    EXPECT_LT(halfway, 360.0f);
    // Now 160 ms have passed since the tap, more than the turn needs, and the shape must rest
    // exactly on the quarter.
    m_driver.Frames(10);
    EXPECT_FLOAT_EQ(Turner().LocalEulerZ(), 270.0f);

    // Two keys in quick succession add up to a half turn; Escape does not turn.
    m_driver.App().GetInput().QueueKeyDown(KeyCode::Space);
    // One frame separates the keys, so the second arrives while the first turn is still under way.
    // From 270, two quarters clockwise lead to 90; a turn that restarted from the current angle
    // would miss it.
    m_driver.Frame();
    m_driver.App().GetInput().QueueKeyDown(KeyCode::A);
    m_driver.Frames(20);
    EXPECT_NEAR(Turner().LocalEulerZ(), 90.0f, 1e-3f);
    m_driver.App().GetInput().QueueKeyDown(KeyCode::Escape);
    m_driver.Frames(20);
    EXPECT_NEAR(Turner().LocalEulerZ(), 90.0f, 1e-3f);
    EXPECT_TRUE(m_driver.App().IsQuitting()); // the back key leaves the test card
}

TEST_F(TestCardShapeTest, ShowsTheFrameRate)
{
    TextLabel* rate = m_scene->Find("Frame rate")->GetComponent<TextLabel>();
    ASSERT_NE(rate, nullptr);
    // Long enough for the label to have refreshed; at 10 ms a frame the rate is 1 / 0.01 = 100.
    m_driver.RunFor(0.6);
    EXPECT_EQ(rate->Block().Text(), "100 FPS   10.00 ms");
    EXPECT_NE(Camera::Main(), nullptr);

    // Between two refreshes a frame of the card, turning included, allocates nothing.
    m_driver.App().GetInput().QueuePointerDown({10, 10});
    // The tap is taken in before counting starts, so the scope covers the 30 frames after it, 0.3
    // s, in which the whole 125 ms turn finishes.
    m_driver.Frame();
    TestSupport::AllocationScope scope;
    m_driver.Frames(30);
    EXPECT_EQ(scope.Count(), 0u);
}

namespace
{
// The card at 540 x 960 px (54 px a world unit, world (0, 0) at pixel (270, 480)) with the
// mixer's offline output captured from the start.
class TestCardPlayTest : public ::testing::Test
{
protected:
    // Called by each test rather than by the constructor, so a test can change the environment
    // first, as the silent one does with the audio folder.
    void Load()
    {
        m_driver.App().SetScreenSize(540, 960);
        m_driver.App().GetService<Renderer>().SetTextRenderer(&m_font);
        // Capture begins before the scene is loaded, so the song's first samples are included.
        GetMixer().StartCapture(5.0);
        Zarnith::TestCardScene::Register(m_driver.App().GetSceneManager());
        m_driver.App().GetSceneManager().LoadSceneAsync(Zarnith::TestCardScene::kName);
        m_driver.Frame();
        m_scene = m_driver.App().GetSceneManager().GetScene(Zarnith::TestCardScene::kName);
        ASSERT_NE(m_scene, nullptr);
    }
    Mixer& GetMixer() { return m_driver.App().GetService<Mixer>(); }
    GameObject& Object(const char* name) { return *m_scene->Find(name); }
    // The loudest sample captured from that frame on.
    float PeakFrom(std::size_t frame)
    {
        const std::span<const float> captured = GetMixer().Captured();
        float peak = 0.0f;
        // The capture holds two interleaved samples per frame, so frame n starts at index 2 * n. A
        // start beyond the end skips the loop and gives 0.
        for (std::size_t i = 2 * frame; i < captured.size(); ++i)
            peak = std::max(peak, std::fabs(captured[i]));
        return peak;
    }
    void ClickButton()
    {
        // The canvas has two units a pixel and counts y from the bottom: x = 100 / 2 = 50, y = 960
        // - 1500 / 2 = 210.
        const Vector2 onButton{50, 210}; // canvas (100, 1500)
        m_driver.App().GetInput().QueuePointerDown(onButton);
        m_driver.App().GetInput().QueuePointerUp(onButton);
        m_driver.Frame();
    }

    TestSupport::FixedAdvanceFont m_font;
    TestSupport::FrameDriver m_driver{1.0 / 100.0};
    Scene* m_scene = nullptr;
};
} // namespace

TEST_F(TestCardPlayTest, SongPlaysFromTheStartAndTheButtonClicks)
{
    Load();
    auto& music = *Object("Sound").GetComponent<MusicPlayer>();
    const auto& effects = *Object("Sound").GetComponent<AudioSource>();
    m_driver.RunFor(0.5);
    ASSERT_GE(music.CurrentSong(), 0);
    EXPECT_EQ(music.Catalog().songs[static_cast<std::size_t>(music.CurrentSong())].name, Zarnith::TestCardSound::kSong);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(PeakFrom(Mixer::kSampleRate / 4), 0.05f); // past the intro fade

    EXPECT_FALSE(effects.IsPlaying());
    // Counted while the song plays, so the click must add a voice of its own and not take the
    // song's.
    const int voices = GetMixer().ActiveVoices();
    ClickButton();
    EXPECT_TRUE(effects.IsPlaying());
    EXPECT_EQ(GetMixer().ActiveVoices(), voices + 1);
}

TEST_F(TestCardPlayTest, WithoutItsAudioTheCardSaysSoAndPlaysOnSilent)
{
    const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "zarnith-no-audio";
    std::filesystem::create_directories(empty);
    // Has to come before Load(), which is when the card looks for its clips. The folder setting is
    // static and would reach other tests, hence the Reset() right after loading.
    Paths::SetGeneratedFolder(empty);
    LogCapture log;
    Load();
    Paths::Reset();
    EXPECT_TRUE(log.Contains(LogType::Error, "Audio clip ui_button not found"));
    EXPECT_LT(Object("Sound").GetComponent<MusicPlayer>()->CurrentSong(), 0);

    ClickButton();
    m_driver.RunFor(0.3);
    EXPECT_FALSE(Object("Sound").GetComponent<AudioSource>()->IsPlaying());
    // Exactly zero over the whole capture, click included; the ring's particles, checked next,
    // show that the card still runs.
    EXPECT_EQ(PeakFrom(0), 0.0f);
    EXPECT_GT(Object("Spark ring").GetComponent<ParticleRenderer>()->DrawnCount(), 0);
}

TEST_F(TestCardPlayTest, SparksCircleTheShapeAndEveryTapBurstsWhereItLands)
{
    Load();
    m_driver.RunFor(1.0);
    const auto& ring = *Object("Spark ring").GetComponent<ParticleSystem>();
    EXPECT_GT(ring.ParticleCount(), 40);
    for (const Particle& particle : ring.Particles())
    {
        const float distance = ring.WorldPosition(particle).XY().Magnitude();
        EXPECT_GT(distance, 2.3f); // off the rim, clear of the widgets round the shape
        EXPECT_LT(distance, 3.4f);
    }

    const struct
    {
        const char* name;
        bool pointer;
        Vector2 world;
    } taps[] = {{"tap", true, {2.0f, -3.0f}}, {"key", false, {0.0f, 0.0f}}};
    const auto& sparks = *Object("Tap sparks").GetComponent<ParticleSystem>();
    const auto& drawn = *Object("Tap sparks").GetComponent<ParticleRenderer>();
    for (const auto& tap : taps)
    {
        SCOPED_TRACE(tap.name);
        // Also gives the previous tap's sparks time to vanish; the assertion below makes sure the
        // count after the tap belongs to that tap alone.
        m_driver.RunFor(1.0); // the last burst has died out
        ASSERT_EQ(sparks.ParticleCount(), 0);
        if (tap.pointer)
            m_driver.App().GetInput().QueuePointerDown({270 + 54 * tap.world.x, 480 - 54 * tap.world.y});
        else
            m_driver.App().GetInput().QueueKeyDown(KeyCode::Space);
        // A single frame after the input, so the sparks are still within half a unit of their
        // origin. The tap at world (2, -3) is pixel (270 + 108, 480 + 162) = (378, 642); a key has
        // no position and bursts at the centre.
        m_driver.Frame();
        EXPECT_EQ(drawn.DrawnCount(), Zarnith::TestCardScene::kTapBurstCount);
        for (const Particle& particle : sparks.Particles())
            EXPECT_LT((sparks.WorldPosition(particle).XY() - tap.world).Magnitude(), 0.5f);
    }
}
