/*
 * Produces one sample per call from a phase counted in cycles, which moves on by frequency over
 * sample rate after the value is computed. Noise samples ignore the phase and come from their own
 * 32-bit state.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace Engine::Synth
{
// A zero seed is replaced because xorshift would stay at zero for ever.
Oscillator::Oscillator(Waveform wave, double duty, std::uint32_t seed, double phase)
    : m_wave(wave), m_duty(duty), m_phase(phase), m_noise(seed ? seed : 0x9E3779B9u)
{
}

double Oscillator::PolyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator::Next(double hertz, double sampleRate)
{
    // Capped at half a cycle per sample, so a single subtraction is enough to wrap the phase.
    const double dt = std::fmin(hertz / sampleRate, 0.5);
    double value = 0.0;
    switch (m_wave)
    {
    case Waveform::Sine:
        value = std::sin(2.0 * std::numbers::pi * m_phase);
        break;
    case Waveform::Triangle:
        value = 4.0 * std::fabs(m_phase - 0.5) - 1.0;
        break;
    case Waveform::Saw:
        // The saw falls at the wrap, so the correction is subtracted: phase 0 gives -1 + 1 = 0,
        // the middle of the jump.
        value = 2.0 * m_phase - 1.0 - PolyBlep(m_phase, dt);
        break;
    case Waveform::Square:
    {
        value = m_phase < m_duty ? 1.0 : -1.0;
        value += PolyBlep(m_phase, dt);
        value -= PolyBlep(std::fmod(m_phase + 1.0 - m_duty, 1.0), dt);
        break;
    }
    case Waveform::Noise:
        m_noise ^= m_noise << 13;
        m_noise ^= m_noise >> 17;
        m_noise ^= m_noise << 5;
        value = static_cast<double>(m_noise) / 2147483648.0 - 1.0;
        break;
    }
    m_phase += dt;
    if (m_phase >= 1.0)
        m_phase -= 1.0;
    return value;
}
} // namespace Engine::Synth
