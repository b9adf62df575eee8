/*
 * Converts a RIFF/WAVE file in memory to interleaved float samples. Decode walks the chunks,
 * remembering the format fields and a view of the sample data, and judges them only after the
 * walk, so the two chunks may come in either order. ReadSample then converts one value at a time.
 */
#include "Platform/Engine/Audio/WavDecoder.h"

#include <cstdint>
#include <cstring>

namespace Engine
{
namespace
{
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t ReadU32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
std::uint16_t ReadU16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// Integers are scaled by half their range, so they land in [-1, 1). Floats pass through with their
// bits unchanged and may lie outside it.
float ReadSample(const char* p, int bits, bool isFloat)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    if (isFloat)
    {
        float value;
        const std::uint32_t raw = ReadU32(p);
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    switch (bits)
    {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 about
        // 0.992.
        return (static_cast<int>(b[0]) - 128) / 128.0f;
    case 16:
        return static_cast<std::int16_t>(ReadU16(p)) / 32768.0f;
    case 24:
    {
        std::int32_t value = b[0] | (b[1] << 8) | (b[2] << 16);
        // Extends the sign from 24 bits to 32: 0xFFFFFF is 16777215, and minus 16777216 that is
        // -1.
        if (value & 0x800000)
            value -= 0x1000000;
        return static_cast<float>(value) / 8388608.0f;
    }
    default:
        return static_cast<float>(static_cast<std::int32_t>(ReadU32(p))) / 2147483648.0f;
    }
}
} // namespace

bool WavDecoder::LooksLikeWav(std::string_view bytes)
{
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

bool WavDecoder::Decode(std::string_view bytes, DecodedAudio& audio, std::string& error)
{
    if (!LooksLikeWav(bytes))
    {
        error = "not a RIFF/WAVE file";
        return false;
    }
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    std::size_t offset = 12;
    while (offset + 8 <= bytes.size())
    {
        const std::string_view id = bytes.substr(offset, 4);
        const std::uint32_t size = ReadU32(bytes.data() + offset + 4);
        const std::size_t body = offset + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap, while
        // body + size could with a 32-bit size_t.
        if (size > bytes.size() - body)
        {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return false;
        }
        if (id == "fmt ")
        {
            if (size < 16)
            {
                error = "format chunk too short";
                return false;
            }
            const char* f = bytes.data() + body;
            format = ReadU16(f);
            channels = ReadU16(f + 2);
            rate = ReadU32(f + 4);
            bits = ReadU16(f + 14);
            // The extensible format keeps its real code at the start of a longer field at offset
            // 24; the chunk must be long enough to hold it.
            if (format == kFormatExtensible && size >= 40)
                format = ReadU16(f + 24);
            haveFormat = true;
        }
        else if (id == "data")
        {
            // A view into the input, not a copy; if there are several data chunks, the last one
            // counts.
            data = bytes.substr(body, size);
            haveData = true;
        }
        // A chunk of 5 bytes is followed by one pad byte, so the next header is 6 bytes after
        // body.
        offset = body + size + (size & 1u); // chunks are padded to even sizes
    }
    if (!haveFormat)
    {
        error = "no format chunk";
        return false;
    }
    if (!haveData)
    {
        error = "no data chunk";
        return false;
    }
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat)
    {
        error = "unsupported sample format " + std::to_string(format) + " (PCM or float only)";
        return false;
    }
    if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32))
    {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return false;
    }
    // Must precede the division below, where zero channels would make the frame size 0.
    if (channels == 0)
    {
        error = "unsupported channel count 0";
        return false;
    }
    const std::size_t sampleBytes = bits / 8u;
    const std::size_t frameBytes = sampleBytes * channels;
    // Rounds down, dropping an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a
    // frame, give 2 frames. An empty data chunk gives none and still succeeds.
    const std::size_t frames = data.size() / frameBytes;
    audio.sampleRate = static_cast<int>(rate);
    audio.channels = channels;
    audio.samples.resize(frames * channels);
    for (std::size_t i = 0; i < frames * channels; ++i)
        audio.samples[i] = ReadSample(data.data() + i * sampleBytes, bits, isFloat);
    return true;
}
} // namespace Engine
