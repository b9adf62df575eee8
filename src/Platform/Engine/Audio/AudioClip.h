#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine
{
// A sound held in memory: interleaved stereo float samples at the mixer's rate (48 kHz), whatever
// the file it came from. Clips are immutable once made and shared between the sources playing them.
class AudioClip
{
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // samples: interleaved left/right pairs at kSampleRate; an odd count drops the last value.
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& Name() const { return m_name; }
    std::size_t Frames() const { return m_samples.size() / kChannels; }
    // Length in seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / kSampleRate; }
    const float* Data() const { return m_samples.data(); }
    // The loudest absolute sample value (for tests and level checks).
    float Peak() const;

private:
    std::string m_name;
    std::vector<float> m_samples;
};
} // namespace Engine
