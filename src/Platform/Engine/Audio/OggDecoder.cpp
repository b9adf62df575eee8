#include "Platform/Engine/Audio/OggDecoder.h"

#include <climits>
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
constexpr std::size_t kInitialArenaBytes = 256 * 1024;
constexpr std::size_t kMaximumArenaBytes = 64 * 1024 * 1024;
} // namespace

bool OggDecoder::LooksLikeOgg(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS"; }

bool OggDecoder::Decode(std::string_view bytes, DecodedAudio& audio, std::string& error)
{
    if (!LooksLikeOgg(bytes))
    {
        error = "not an Ogg file";
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    {
        error = "file too large";
        return false;
    }
    // The decoder works in an arena of ours: it leaks its own allocations on some broken streams.
    std::vector<char> arena(kInitialArenaBytes);
    int vorbisError = 0;
    stb_vorbis* vorbis = nullptr;
    for (;;)
    {
        stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &vorbisError, &alloc);
        if (vorbis || vorbisError != VORBIS_outofmem || arena.size() >= kMaximumArenaBytes)
            break;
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
    if (const unsigned int total = stb_vorbis_stream_length_in_samples(vorbis); total > 0)
        audio.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(info.channels));
    constexpr int kBlockFrames = 4096;
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * static_cast<std::size_t>(info.channels));
    for (;;)
    {
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0)
            break;
        audio.samples.insert(audio.samples.end(), block.begin(),
                             block.begin() + static_cast<std::ptrdiff_t>(frames) * info.channels);
    }
    stb_vorbis_close(vorbis);
    if (audio.samples.empty() || info.channels <= 0)
    {
        error = "Ogg Vorbis stream holds no samples";
        return false;
    }
    return true;
}
} // namespace Engine
