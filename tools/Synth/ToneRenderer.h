#pragma once
#include <cstdint>

#include "Description.h"
#include "MixBuffers.h"

namespace Engine::Synth
{
// Renders one note of a tone (oscillators, pitch glide, vibrato, filter sweep, envelope, pan and
// sends) into the mix.
class ToneRenderer
{
public:
    static constexpr double kSampleRate = 48000.0;

    static void Render(const ToneParameters& tone, double hertz, double heldSeconds, double velocity,
                       std::int64_t startFrame, std::uint32_t seed, MixBuffers& mix);
};
} // namespace Engine::Synth
