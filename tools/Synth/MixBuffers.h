#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Synth
{
// The stereo dry mix of one output file and its two effect sends. A looping song wraps writes
// past the end around to the start, so that tails ring across the loop point.
struct MixBuffers
{
    MixBuffers(std::size_t frameCount, bool wraps)
        : frames(frameCount), wrap(wraps), left(frameCount), right(frameCount), reverbSend(frameCount),
          echoSend(frameCount)
    {
    }

    void Add(std::int64_t frame, float l, float r, float reverb, float echo)
    {
        if (frame < 0 || (!wrap && frame >= static_cast<std::int64_t>(frames)))
            return;
        const std::size_t i = static_cast<std::size_t>(frame) % frames;
        left[i] += l;
        right[i] += r;
        reverbSend[i] += reverb;
        echoSend[i] += echo;
    }

    std::size_t frames;
    bool wrap;
    std::vector<float> left, right, reverbSend, echoSend;
};
} // namespace Engine::Synth
