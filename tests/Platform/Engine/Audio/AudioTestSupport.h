#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Audio/WavWriter.h"
#include "Platform/Engine/Paths.h"
#include "Support/FrameDriver.h"

namespace AudioTestSupport
{
// A clip holding one constant value per channel: levels in the output read back exactly.
inline std::shared_ptr<const Engine::AudioClip> ConstantClip(double seconds, float left, float right,
                                                             std::string name = "constant")
{
    const auto frames = static_cast<std::size_t>(std::lround(seconds * Engine::AudioClip::kSampleRate));
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
    {
        samples[2 * i] = left;
        samples[2 * i + 1] = right;
    }
    return std::make_shared<const Engine::AudioClip>(std::move(name), std::move(samples));
}

inline std::vector<float> Sine(double seconds, double hertz, int rate, int channels, float amplitude = 0.5f)
{
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] =
                amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    return samples;
}

// A fresh folder of this test's own: the suite runs tests in parallel processes.
inline std::filesystem::path FreshFolder(const std::string& tag)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
        (tag + "_" + (test ? test->name() : "none") + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A frame loop at 100 frames per second whose mixer output is captured from time 0.
class AudioTest : public ::testing::Test
{
protected:
    AudioTest() : m_mixer(m_driver.App().GetService<Engine::Mixer>()) { m_mixer.StartCapture(20.0); }

    Engine::Mixer& GetMixer() { return m_mixer; }
    Engine::Application& App() { return m_driver.App(); }
    double Now() { return m_driver.Clock().Now(); }

    // Runs frames until the output up to `seconds` has been rendered.
    void RunUntil(double seconds)
    {
        while (m_driver.Clock().Now() < seconds + 0.01 - 1e-9)
            m_driver.Frame();
    }

    float Sample(double seconds, int channel) const
    {
        const auto frame = static_cast<std::size_t>(std::lround(seconds * Engine::Mixer::kSampleRate)) - m_mixer.CaptureStartFrame();
        const auto captured = m_mixer.Captured();
        return 2 * frame + channel < captured.size() ? captured[2 * frame + channel] : NAN;
    }
    float Left(double seconds) const { return Sample(seconds, 0); }
    float Right(double seconds) const { return Sample(seconds, 1); }
    // The first captured frame at or after `from` whose left or right value is not zero.
    std::ptrdiff_t FirstSoundingFrame(std::size_t from = 0) const
    {
        const auto captured = m_mixer.Captured();
        for (std::size_t i = from; 2 * i + 1 < captured.size(); ++i)
            if (captured[2 * i] != 0.0f || captured[2 * i + 1] != 0.0f)
                return static_cast<std::ptrdiff_t>(i + m_mixer.CaptureStartFrame());
        return -1;
    }

    TestSupport::FrameDriver m_driver{0.01};
    Engine::Mixer& m_mixer;
};
} // namespace AudioTestSupport
