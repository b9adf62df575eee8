// Decodes any bytes as an audio file: the loader must never crash, and a clip it accepts must be
// playable (48 kHz stereo frames, finite samples).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Engine/Audio/AudioClipLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::ClipLoadResult result =
        Engine::AudioClipLoader::Decode("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result)
    {
        if (result.error.empty())
            std::abort();
        return 0;
    }
    if (result.clip->Frames() == 0)
        std::abort();
    for (std::size_t i = 0; i < result.clip->Frames() * 2; ++i)
        if (!std::isfinite(result.clip->Data()[i]))
            std::abort();
    return 0;
}
