#pragma once
#include <vector>

namespace Engine
{
// Samples as a file holds them: interleaved, any channel count and rate, floats in [-1, 1].
struct DecodedAudio
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
};
} // namespace Engine
