/*
 * Makes a clip by trimming the sample buffer to whole stereo frames, and scans that buffer for its
 * peak.
 */
#include "Platform/Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
AudioClip::AudioClip(std::string name, std::vector<float> samples) : m_name(std::move(name)), m_samples(std::move(samples))
{
    // Integer division: 5 values become 4.
    m_samples.resize(m_samples.size() / kChannels * kChannels);
}

float AudioClip::Peak() const
{
    float peak = 0.0f;
    for (float sample : m_samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}
} // namespace Engine
