#pragma once
#include <cstdint>

#include "Description.h"

namespace Engine::Synth
{
// One band-limited oscillator (polyBLEP for the saw and square edges) or a noise source.
// Noise comes from a seeded xorshift, so every render gives the same samples.
class Oscillator
{
public:
    Oscillator(Waveform wave, double duty, std::uint32_t seed, double phase = 0.0);
    // The next sample at this frequency, in [-1, 1].
    double Next(double hertz, double sampleRate);

private:
    static double PolyBlep(double t, double dt);

    Waveform m_wave;
    double m_duty;
    double m_phase;
    std::uint32_t m_noise;
};
} // namespace Engine::Synth
