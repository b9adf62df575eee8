// Any bytes as a player's level file (what a player shares, what the server sends back): it reads
// or is refused with a LevelFileError; what reads writes and reads back to the same level and id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Gameplay/Levels/LevelFile.h"
#include "Platform/Engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    try
    {
        const Zarnith::LevelFile level = Zarnith::LevelFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const Zarnith::LevelFile again = Zarnith::LevelFile::Parse(level.Write());
        if (again.text != level.text || again.name != level.name || again.author != level.author || again.Id() != level.Id())
            std::abort();
    }
    catch (const Zarnith::LevelFileError&)
    {
    }
    return 0;
}
