#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Description.h"

namespace Engine::Synth
{
// Turns descriptions into samples at 48 kHz.
class Renderers
{
public:
    // Mono, normalised to the sound's level, with a short fade at its end.
    static std::vector<float> RenderSound(const SoundDescription& sound);
    // One interleaved stereo loop per layer, all of the same length; scaled together so that the
    // layers played at once peak at the song's level.
    static std::vector<std::vector<float>> RenderSong(const SongDescription& song);
    static std::uint32_t Hash(std::string_view text, std::uint32_t salt = 0);
};
} // namespace Engine::Synth
