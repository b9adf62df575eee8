#pragma once
#include <vector>

#include "Description.h"

namespace Engine::Synth
{
// The send effects. Both run over a buffer once, or for a looping buffer twice, keeping the
// second pass: the tail of the loop's end then rings into its start and the seam is inaudible.
class Effects
{
public:
    // A stereo reverb of parallel damped combs and serial all-passes, fed in mono.
    static void AddReverb(const ReverbParameters& reverb, const std::vector<float>& send, bool loops,
                          std::vector<float>& left, std::vector<float>& right);
    // A feedback delay, added to both channels.
    static void AddEcho(const EchoParameters& echo, const std::vector<float>& send, bool loops,
                        std::vector<float>& left, std::vector<float>& right);
};
} // namespace Engine::Synth
