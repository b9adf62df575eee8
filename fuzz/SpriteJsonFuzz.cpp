// Reads any bytes as a sprite description: it must either give a sprite whose triangles index
// their own vertices, or refuse with SpriteFormatError. Nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Engine/Rendering/SpriteJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const Engine::Sprite sprite =
            Engine::SpriteJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const Engine::Mesh& mesh = sprite.GetMesh();
        for (std::int32_t index : mesh.indices)
            if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size())
                std::abort();
    }
    catch (const Engine::SpriteFormatError&)
    {
    }
    return 0;
}
