/*
 * Builds sound whose level is known in advance and measures what comes out of the mixer. Level
 * makes the samples, which either become a clip in memory or are encoded to a WAV file in a
 * temporary folder that Engine::Paths points at while the folder object lives. PeakBetween reads
 * the mixer's captured output, so a test can compare the peak with the level it put in.
 */
#pragma once
#include "Platform/Engine/Audio/WavWriter.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Paths.h"
#include "Support/FrameDriver.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace AudioTests
{
// A constant-level clip: its amplitude in a render is the gain applied to it.
inline std::vector<float> Level(double seconds, float level)
{
    // The frame count is truncated before it is doubled for two channels, so the vector holds
    // whole stereo frames.
    return std::vector<float>(static_cast<std::size_t>(seconds * Engine::AudioClip::kSampleRate) * 2, level);
}

inline std::shared_ptr<const Engine::AudioClip> MakeClip(std::string name, double seconds, float level = 0.5f)
{
    return std::make_shared<const Engine::AudioClip>(std::move(name), Level(seconds, level));
}

// Clip files in a private generated folder, found by the clip library by name.
class GeneratedAudioFolder
{
public:
    GeneratedAudioFolder()
        : m_root(std::filesystem::temp_directory_path() /
                 ("zarnith-gameaudio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // The name repeats for the same test and seed, so leftovers of an interrupted run must go
        // first.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "Audio");
        Engine::Paths::SetGeneratedFolder(m_root);
    }
    ~GeneratedAudioFolder()
    {
        Engine::Paths::Reset();
        std::filesystem::remove_all(m_root);
    }

    void Add(const std::string& name, double seconds, float level = 0.5f)
    {
        Engine::FileSystem().WriteAtomic(m_root / "Audio" / (name + ".wav"),
                                         Engine::WavWriter::Encode16(Level(seconds, level), 2, Engine::AudioClip::kSampleRate));
    }

private:
    std::filesystem::path m_root;
};

// The loudest sample of the captured output in [from, to) seconds of the run.
inline float PeakBetween(const Engine::Mixer& mixer, double from, double to)
{
    const std::span<const float> captured = mixer.Captured();
    const auto begin = static_cast<std::size_t>(from * Engine::Mixer::kSampleRate) * 2;
    // A window past the end of the capture is cut short; one wholly past it gives a peak of 0.
    const auto end = std::min(captured.size(), static_cast<std::size_t>(to * Engine::Mixer::kSampleRate) * 2);
    float peak = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
        peak = std::max(peak, std::abs(captured[i]));
    return peak;
}
} // namespace AudioTests
