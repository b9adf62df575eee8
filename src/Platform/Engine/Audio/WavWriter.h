#pragma once
#include <span>
#include <string>

namespace Engine
{
// Encodes interleaved float samples as a 16-bit PCM WAV file (rounded, clipped to [-1, 1]).
// Self-contained so that the synthesizer tool can build it without the engine.
class WavWriter
{
public:
    static std::string Encode16(std::span<const float> interleaved, int channels, int sampleRate);
};
} // namespace Engine
