/*
 * Renders voices through the mixer and checks the captured output frame by frame: when voices
 * start and end, how they loop, pause and change gain, and what happens when the slots run out.
 * Most clips are constant, so a captured value is simply the clip level times the gains. Time
 * advances in 10 ms frames, so tolerances of 0.011 s allow for one of them. The last test drives
 * rendering directly and counts memory allocations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Platform/Engine/Audio/AudioTestSupport.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Support/AllocationCounter.h"

using namespace Engine;
using AudioTestSupport::AudioTest;
using AudioTestSupport::ConstantClip;

namespace
{
class MixerTest : public AudioTest
{
protected:
    // The last captured frame whose left value is not zero.
    std::ptrdiff_t LastSoundingFrame() const
    {
        // The capture is interleaved, so half its size is the number of frames. The index is
        // tested before it is decremented, so the unsigned count stops at 0 without wrapping, and
        // an empty capture gives -1. The result counts from the start of the capture.
        const auto captured = m_mixer.Captured();
        for (std::size_t i = captured.size() / 2; i-- > 0;)
            if (captured[2 * i] != 0.0f)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
};

TEST_F(MixerTest, VoiceRequestedDuringAFrameStartsAtThatFramesTime)
{
    RunUntil(0.05);
    const double requestedAt = Now();
    GetMixer().Play(ConstantClip(0.1, 0.5f, 0.5f), {});
    RunUntil(requestedAt + 0.05);
    // The sound must begin at the time of the request, not at the later moment when the block is
    // rendered.
    EXPECT_EQ(FirstSoundingFrame(), std::lround(requestedAt * Mixer::kSampleRate));
    EXPECT_EQ(GetMixer().LastStartDelayFrames(), 0u);
}

TEST_F(MixerTest, ScheduledVoiceStartsOnItsFrame)
{
    RunUntil(0.1);
    VoiceSettings settings;
    settings.startFrame = GetMixer().FrameAfter(0.157);
    const VoiceHandle voice = GetMixer().Play(ConstantClip(0.1, 0.5f, 0.5f), settings);
    RunUntil(Now() + 0.2);
    EXPECT_TRUE(GetMixer().IsPlaying(voice));
    EXPECT_EQ(FirstSoundingFrame(), static_cast<std::ptrdiff_t>(settings.startFrame));
    // Running until 0.1 leaves the clock at 0.11, and the delay of 0.157 s is added to that,
    // giving 0.267.
    EXPECT_NEAR(static_cast<double>(settings.startFrame) / Mixer::kSampleRate, 0.267, 0.011);
}

TEST_F(MixerTest, PitchScalesHowLongAClipSounds)
{
    struct Case
    {
        float pitch;
        double seconds;
    };
    for (const Case& c : {Case{0.5f, 0.4}, Case{1.0f, 0.2}, Case{2.0f, 0.1}})
    {
        SCOPED_TRACE(c.pitch);
        // Restarting the capture for each pitch makes the voice begin at its start, so the last
        // sounding frame is also the voice's length.
        GetMixer().StartCapture(1.0);
        VoiceSettings settings;
        settings.pitch = c.pitch;
        const VoiceHandle voice = GetMixer().Play(ConstantClip(0.2, 0.5f, 0.5f), settings);
        const double start = Now();
        RunUntil(start + c.seconds - 0.02);
        EXPECT_TRUE(GetMixer().IsPlaying(voice));
        RunUntil(start + c.seconds + 0.02);
        EXPECT_FALSE(GetMixer().IsPlaying(voice));
        EXPECT_TRUE(GetMixer().HasFinished(voice));
        // At pitch 0.5 a clip of 0.2 s lasts 0.4 s, or 19200 frames. The two frames of slack allow
        // for rounding at the end.
        EXPECT_NEAR(LastSoundingFrame(), c.seconds * Mixer::kSampleRate, 2.0);
    }
}

TEST_F(MixerTest, LoopSeamIsAsSmoothAsTheRestOfTheWave)
{
    // 0.1 s of 440 Hz holds whole cycles, so the loop point is a seam of the wave only.
    const double hertz = 440.0;
    const float amplitude = 0.5f;
    auto clip = std::make_shared<const AudioClip>("sine", AudioTestSupport::Sine(0.1, hertz, Mixer::kSampleRate, 2, amplitude));
    for (float pitch : {1.0f, 1.37f})
    {
        SCOPED_TRACE(pitch);
        GetMixer().StartCapture(1.0);
        VoiceSettings settings;
        settings.loop = true;
        settings.pitch = pitch;
        const VoiceHandle voice = GetMixer().Play(clip, settings);
        RunUntil(Now() + 0.45);
        GetMixer().Stop(voice);
        const auto captured = GetMixer().Captured();
        // The steepest slope of a sine is 2π × frequency × amplitude, divided here by the sample
        // rate to give a step per frame. At pitch 1 that is about 0.029.
        const double maxStep = 2.0 * std::numbers::pi * hertz * pitch * amplitude / Mixer::kSampleRate;
        float worst = 0.0f;
        // Skip the edges: the start of the capture and the de-click of the stop.
        for (std::size_t i = 1000; 2 * i + 2 < captured.size() - 2000; ++i)
            worst = std::max(worst, std::fabs(captured[2 * i + 2] - captured[2 * i]));
        // The lower bound proves that the wave was really captured. The upper one leaves 5% for
        // interpolation, while a jump at a loop point would exceed it.
        EXPECT_GT(worst, 0.5 * maxStep);
        EXPECT_LT(worst, 1.05 * maxStep);
    }
}

TEST_F(MixerTest, PauseHoldsThePositionAndResumeContinues)
{
    const VoiceHandle voice = GetMixer().Play(ConstantClip(1.0, 0.5f, 0.5f), {});
    RunUntil(0.2);
    GetMixer().Pause(voice);
    RunUntil(0.5);
    const double pausedPosition = GetMixer().PlaybackSeconds(voice);
    // A paused voice still counts as playing and keeps its slot, although its output is silent.
    EXPECT_TRUE(GetMixer().IsPlaying(voice));
    EXPECT_FLOAT_EQ(Left(0.3), 0.0f);
    EXPECT_FLOAT_EQ(Left(0.45), 0.0f);
    GetMixer().Resume(voice);
    RunUntil(0.6);
    // Only the 0.1 s since the resume may be added; the time spent paused must not count.
    EXPECT_NEAR(GetMixer().PlaybackSeconds(voice), pausedPosition + 0.1, 0.011);
    EXPECT_FLOAT_EQ(Left(0.55), 0.5f);
    RunUntil(1.35);
    EXPECT_FALSE(GetMixer().IsPlaying(voice)); // a second of sound around 0.3 s of pause
    EXPECT_FLOAT_EQ(Left(1.25), 0.5f);
}

TEST_F(MixerTest, StaleHandleDoesNotTouchTheVoiceThatReusedItsSlot)
{
    const VoiceHandle first = GetMixer().Play(ConstantClip(0.02, 0.5f, 0.5f), {});
    RunUntil(0.05);
    // Slots are handed out in turn: the first's comes back once every other one is taken.
    auto silence = ConstantClip(1.0, 0.0f, 0.0f);
    // The count starts at 1 because the finished voice already took one slot, so these fill all
    // the others.
    for (int i = 1; i < Mixer::kMaxVoices; ++i)
        GetMixer().Play(silence, {});
    const VoiceHandle second = GetMixer().Play(ConstantClip(1.0, 0.25f, 0.25f), {});
    // Without the same slot the rest would prove nothing. With it, the slot number alone cannot
    // tell the two voices apart, so the old handle must be recognised as stale by something else.
    ASSERT_EQ(first.slot, second.slot);
    GetMixer().Stop(first);
    GetMixer().SetVolume(first, 0.0f);
    RunUntil(0.2);
    EXPECT_TRUE(GetMixer().IsPlaying(second));
    EXPECT_FLOAT_EQ(Left(0.15), 0.25f);
}

TEST_F(MixerTest, BusGainChangesWithoutAStep)
{
    VoiceSettings settings;
    settings.bus = AudioBus::Music;
    GetMixer().Play(ConstantClip(1.0, 0.8f, 0.8f), settings);
    RunUntil(0.1);
    GetMixer().SetBusGain(AudioBus::Music, 0.25f);
    RunUntil(0.3);
    EXPECT_FLOAT_EQ(Left(0.05), 0.8f);
    EXPECT_NEAR(Left(0.25), 0.2f, 1e-5);
    const auto captured = GetMixer().Captured();
    float worst = 0.0f;
    // Starting at 2 leaves out the very first frames, so only the gain change is measured.
    for (std::size_t i = 2; 2 * i < captured.size(); ++i)
        worst = std::max(worst, std::fabs(captured[2 * i] - captured[2 * i - 2]));
    // The gain may move by at most 1 / kGainSmoothingFrames per frame, which at a level of 0.8
    // gives this limit. Jumping straight from 0.8 to 0.2 would be a step of 0.6.
    EXPECT_LT(worst, 0.8f / Mixer::kGainSmoothingFrames + 1e-6f);
}

TEST_F(MixerTest, AllVoicesBusyRefusesWithOneWarning)
{
    LogCapture log;
    auto clip = ConstantClip(1.0, 0.001f, 0.001f);
    for (int i = 0; i < Mixer::kMaxVoices; ++i)
        ASSERT_TRUE(GetMixer().Play(clip, {}).IsValid());
    // A full mixer returns an invalid handle and leaves the running voices alone. The second
    // refusal adds no warning, so a busy moment cannot flood the log.
    EXPECT_FALSE(GetMixer().Play(clip, {}).IsValid());
    EXPECT_FALSE(GetMixer().Play(clip, {}).IsValid());
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_EQ(GetMixer().ActiveVoices(), Mixer::kMaxVoices);
}

TEST_F(MixerTest, RenderingDoesNotAllocate)
{
    // Capturing is switched off so that its storage plays no part in the count.
    GetMixer().StopCapture();
    auto clip = ConstantClip(2.0, 0.01f, 0.01f);
    // The pitches run from 0.5 to 2.05 and the voices alternate between the buses, so resampling
    // and both gains are exercised while counting.
    for (int i = 0; i < 32; ++i)
    {
        VoiceSettings settings;
        settings.loop = true;
        settings.pitch = 0.5f + 0.05f * static_cast<float>(i);
        settings.bus = i % 2 ? AudioBus::Music : AudioBus::Effects;
        GetMixer().Play(clip, settings);
    }
    std::vector<float> buffer(512 * 2);
    GetMixer().Render(512); // the offline buffer reaches its size once
    TestSupport::AllocationScope allocations;
    // Both ways of rendering are covered: into the caller's buffer and into the mixer's own.
    for (int i = 0; i < 20; ++i)
    {
        GetMixer().Render(std::span<float>(buffer));
        GetMixer().Render(512);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // All 32 voices at 0.01 add up to 0.32, which shows that the measured calls really mixed them.
    EXPECT_NEAR(buffer[0], 0.32f, 1e-4);
}
} // namespace
