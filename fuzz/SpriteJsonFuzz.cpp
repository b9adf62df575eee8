// Any bytes as a sprite description (skins are designer data, but a damaged settings file must
// give an error, never a crash): parsed and tessellated, or refused with an exception.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "Platform/Engine/Rendering/SpriteJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        Engine::SpriteJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
