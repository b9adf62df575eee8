#pragma once
#include <string>
#include <string_view>

#include "Platform/Engine/Audio/DecodedAudio.h"

namespace Engine
{
// Ogg Vorbis through stb_vorbis, decoded from memory in one go.
class OggDecoder
{
public:
    static bool LooksLikeOgg(std::string_view bytes);
    static bool Decode(std::string_view bytes, DecodedAudio& audio, std::string& error);
};
} // namespace Engine
