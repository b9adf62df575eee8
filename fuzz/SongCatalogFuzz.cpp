// Parses any bytes as a song catalog: no crash, and an accepted catalog is usable by the player.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Engine/Audio/SongCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto catalog = Engine::SongCatalog::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!catalog)
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (!(catalog->crossFadeTime >= 0.0f))
        std::abort();
    for (std::size_t i = 0; i < catalog->songs.size(); ++i)
    {
        const Engine::SongDefinition& song = catalog->songs[i];
        if (song.name.empty() || song.layers.empty() || catalog->Find(song.name) != static_cast<int>(i))
            std::abort();
    }
    return 0;
}
