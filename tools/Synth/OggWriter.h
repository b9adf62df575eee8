#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Engine::Synth
{
// Encodes interleaved stereo float samples at 48 kHz as Ogg Vorbis (variable bit rate). The
// stream's serial number is given, so the same samples always give the same bytes.
class OggWriter
{
public:
    static std::string EncodeStereo(std::span<const float> interleaved, std::uint32_t serial, float quality);
};
} // namespace Engine::Synth
