/*
 * Turns a complete Ogg Vorbis file in memory into interleaved float samples. Decode tests the
 * signature and size, has CheckHeaders walk the first pages, and only then opens stb_vorbis on the
 * bytes, retrying with a larger arena if memory runs out. It then pulls blocks until the decoder
 * delivers no more. Each failure returns false with a reason in error.
 */
#include "Platform/Engine/Audio/OggDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The decoder's implementation lives in this translation unit only; its macros stay here.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine
{
namespace
{
constexpr std::size_t kBaseArenaBytes = 256 * 1024;
constexpr std::size_t kMaximumArenaBytes = 64 * 1024 * 1024;

// Little-endian; the caller must have checked that four bytes exist at this offset. The top byte
// is widened before its shift because 24 places could overflow a signed int. Bytes 01 02 00 00
// give 513.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// The decoder trusts the lengths in the comment header (it writes out of bounds or crashes on a
// failed allocation when they lie), so the first two packets are checked here before it sees them.
bool CheckHeaders(std::string_view bytes, std::string& error)
{
    std::string packets[2];
    int complete = 0;
    std::size_t page = 0;
    std::uint32_t serial = 0;
    bool firstPage = true;
    while (complete < 2)
    {
        // A page header has 27 fixed bytes, so this one test also covers the reads at offsets 14
        // and 26 below.
        if (page + 27 > bytes.size() || bytes.substr(page, 4) != "OggS")
        {
            error = "truncated Ogg Vorbis headers";
            return false;
        }
        const std::uint32_t pageSerial = ReadU32(bytes, page + 14);
        const std::size_t segments = static_cast<unsigned char>(bytes[page + 26]);
        // The segment table, one byte per segment, sits between the fixed header and the data:
        // with 3 segments the data starts 30 bytes into the page.
        std::size_t body = page + 27 + segments;
        if (body > bytes.size())
        {
            error = "truncated Ogg page";
            return false;
        }
        if (firstPage)
            serial = pageSerial;
        // The first page decides which stream is followed. Pages with another serial are walked
        // for their length, but add nothing to the packets.
        const bool ours = pageSerial == serial;
        firstPage = false;
        for (std::size_t i = 0; i < segments; ++i)
        {
            const std::size_t length = static_cast<unsigned char>(bytes[page + 27 + i]);
            if (body + length > bytes.size())
            {
                error = "truncated Ogg page";
                return false;
            }
            if (ours && complete < 2)
            {
                packets[complete].append(bytes.substr(body, length));
                // A segment of 255 bytes means the packet goes on, possibly on the next page; a
                // shorter one ends it. A 600-byte packet is 255, 255, 90, and one of 510 bytes
                // needs a closing segment of 0.
                if (length < 255)
                    ++complete;
            }
            body += length;
        }
        page = body;
    }
    const std::string_view comment = packets[1];
    // The smallest possible header: 7 bytes of type and signature, a 4-byte vendor length and a
    // 4-byte comment count.
    if (comment.size() < 7 + 4 + 4 || comment[0] != 3 || comment.substr(1, 6) != "vorbis")
    {
        error = "no Vorbis comment header";
        return false;
    }
    std::size_t at = 7;
    auto skipString = [&] {
        if (at + 4 > comment.size())
            return false;
        const std::uint32_t length = ReadU32(comment, at);
        at += 4;
        // Compared by subtraction, which cannot wrap because at is within the packet here; at +
        // length could wrap where size_t has 32 bits.
        if (length > comment.size() - at)
            return false;
        at += length;
        return true;
    };
    // The first string is the vendor name, and the comment count follows it.
    if (!skipString() || at + 4 > comment.size())
    {
        error = "malformed Vorbis comment header";
        return false;
    }
    const std::uint32_t count = ReadU32(comment, at);
    at += 4;
    // Each comment takes at least its 4-byte length, so 40 remaining bytes can hold no more than
    // 10. A larger count is refused before the loop.
    if (count > (comment.size() - at) / 4)
    {
        error = "malformed Vorbis comment header";
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i)
        if (!skipString())
        {
            error = "malformed Vorbis comment header";
            return false;
        }
    return true;
}
} // namespace

bool OggDecoder::LooksLikeOgg(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS"; }

bool OggDecoder::Decode(std::string_view bytes, DecodedAudio& audio, std::string& error)
{
    if (!LooksLikeOgg(bytes))
    {
        error = "not an Ogg file";
        return false;
    }
    // stb_vorbis takes the length as an int, so this must come before the casts below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    {
        error = "file too large";
        return false;
    }
    if (!CheckHeaders(bytes, error))
        return false;
    // The decoder works in an arena of ours: it leaks its own allocations on some broken streams.
    // The arena holds the comments whole (at most a few times the file) so those never fail.
    std::vector<char> arena(std::min(kMaximumArenaBytes, kBaseArenaBytes + 4 * bytes.size()));
    int vorbisError = 0;
    stb_vorbis* vorbis = nullptr;
    for (;;)
    {
        stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &vorbisError, &alloc);
        if (vorbis || vorbisError != VORBIS_outofmem || arena.size() >= kMaximumArenaBytes)
            break;
        // Only running out of memory leads here, and no decoder is open that could still point
        // into the old arena. The size is tested before it grows, so 20 MiB may become 80 MiB, but
        // it stays under 256 MiB and fits the int cast.
        arena.assign(arena.size() * 4, 0);
    }
    if (!vorbis)
    {
        error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(vorbisError) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    audio.sampleRate = static_cast<int>(info.sample_rate);
    audio.channels = info.channels;
    audio.samples.clear();
    // The stated length only sizes the reservation; the loop below decides how many samples there
    // are.
    if (const unsigned int total = stb_vorbis_stream_length_in_samples(vorbis); total > 0)
        audio.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(info.channels));
    constexpr int kBlockFrames = 4096;
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * static_cast<std::size_t>(info.channels));
    for (;;)
    {
        // The last argument counts floats, but the result counts frames: 100 stereo frames mean
        // 200 floats to append.
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0)
            break;
        audio.samples.insert(audio.samples.end(), block.begin(),
                             block.begin() + static_cast<std::ptrdiff_t>(frames) * info.channels);
    }
    // The decoder lives in the arena, so it is closed while the arena still exists. info is a copy
    // and stays usable.
    stb_vorbis_close(vorbis);
    if (audio.samples.empty() || info.channels <= 0)
    {
        error = "Ogg Vorbis stream holds no samples";
        return false;
    }
    return true;
}
} // namespace Engine
