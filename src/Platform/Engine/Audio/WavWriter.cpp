/*
 * Builds a complete WAV file in memory: a 44-byte header, written field by field with the least
 * significant byte first as RIFF requires, then the samples as signed 16-bit integers.
 */
#include "Platform/Engine/Audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine
{
namespace
{
void PutU32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}
} // namespace

std::string WavWriter::Encode16(std::span<const float> interleaved, int channels, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the 8 bytes up to its own end: 4 for "WAVE", 24 for the fmt chunk
    // and 8 for the data header make 36.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (float sample : interleaved)
    {
        // 1.5 is clipped to 32767; -0.5 gives -16383.5, which lround takes away from zero to
        // -16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return out;
}
} // namespace Engine
