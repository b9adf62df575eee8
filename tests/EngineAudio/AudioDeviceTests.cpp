#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Support/ChildProcess.h"
#include "EngineAudio/AudioTestSupport.h"
#include "Platform/Engine/Audio/AudioClipLoader.h"
#include "Platform/Sdl/SdlAudioDevice.h"

using namespace Engine;

namespace
{
// SDL's dummy driver pulls buffers on its own thread in real time, like a sound card.
TEST(SdlAudioDevice, PullsTheMixerFromItsThreadUntilClosed)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestSupport::FrameDriver driver;
    Mixer& mixer = driver.App().GetService<Mixer>();
    LogCapture log;
    SdlAudioDevice device(mixer);
    ASSERT_TRUE(device.Open());
    EXPECT_GT(device.BufferFrames(), 0);
    EXPECT_EQ(mixer.DeviceBufferFrames(), device.BufferFrames());
    EXPECT_TRUE(log.Contains(LogType::Info, "-frame buffer"));

    const VoiceHandle voice = mixer.Play(AudioTestSupport::ConstantClip(0.05, 0.5f, 0.5f), {});
    const std::uint64_t start = mixer.CurrentFrame();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.IsSounding(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(mixer.HasFinished(voice));
    // The voice is marked finished while the buffer holding its end is rendered, before the frame
    // count moves past that buffer.
    EXPECT_GT(mixer.CurrentFrame() + static_cast<std::uint64_t>(device.BufferFrames()), start + 2400);
    EXPECT_LE(mixer.LastStartDelayFrames(), static_cast<std::uint64_t>(device.BufferFrames()));

    device.Close();
    EXPECT_FALSE(mixer.HasDevice());
    const std::uint64_t closedAt = mixer.CurrentFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(mixer.CurrentFrame(), closedAt);
}

TEST(AudioOutCommand, HeadlessRunWritesWhatWasMixed)
{
    const std::filesystem::path out = AudioTestSupport::FreshFolder("zarnith_audio_out") / "out.wav";
    ASSERT_EQ(TestSupport::RunGame("--headless --frames 31 --audio-out " + out.string()).exitCode, 0);
    const ClipLoadResult result = AudioClipLoader::LoadFile(out);
    ASSERT_TRUE(result) << result.error;
    EXPECT_NEAR(result.clip->Length(), 31.0 / 60.0, 1.0 / 48000); // 30 frame steps and the last frame's own
}
} // namespace
