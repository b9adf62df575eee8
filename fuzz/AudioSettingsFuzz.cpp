// Reads any bytes as the audio settings file: read, or refused with AudioSettingsError naming the
// place. Nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Audio/AudioSettings.h"
#include "Platform/Engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    try
    {
        Zarnith::AudioSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const Zarnith::AudioSettingsError&)
    {
    }
    return 0;
}
