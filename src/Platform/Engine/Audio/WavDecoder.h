#pragma once
#include <string>
#include <string_view>

#include "Platform/Engine/Audio/DecodedAudio.h"

namespace Engine
{
// A RIFF/WAVE reader: PCM 8, 16, 24 and 32-bit integers and 32-bit floats, any channel count.
// Every size in the file is checked against the bytes present.
class WavDecoder
{
public:
    static bool LooksLikeWav(std::string_view bytes);
    // False with `error` set when the file is malformed or of an unsupported kind.
    static bool Decode(std::string_view bytes, DecodedAudio& audio, std::string& error);
};
} // namespace Engine
