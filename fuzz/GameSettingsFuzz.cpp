// Reads any bytes as the game's settings file: the quests, levels and skins are built, or the
// file is refused with a SettingsError naming it. Nothing else may escape, however deep or large.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Scenes/Game/GameSettings.h"
#include "Persistence/SettingsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        Zarnith::GameSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "GameSettings.json");
    }
    catch (const Zarnith::SettingsError&)
    {
    }
    return 0;
}
