/*
 * Turns a cutoff into filter coefficients and runs samples through them one at a time. Process
 * keeps the last two inputs and outputs, and SetCutoff leaves them alone, so a sweep carries on
 * from the running signal. Until SetCutoff is called, the initial coefficients pass the input
 * through unchanged.
 */
#include "BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Synth
{
BiquadFilter::BiquadFilter(FilterType type, double resonance) : m_type(type), m_q(resonance) {}

void BiquadFilter::SetCutoff(double hertz, double sampleRate)
{
    if (m_type == FilterType::None)
        return;
    // Stays below half the sample rate: at 48000 Hz the cutoff tops out at 21600.
    const double f = std::clamp(hertz, 10.0, sampleRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * m_q);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (m_type)
    {
    case FilterType::LowPass:
        b0 = (1.0 - cosw) / 2.0;
        b1 = 1.0 - cosw;
        b2 = b0;
        break;
    case FilterType::HighPass:
        b0 = (1.0 + cosw) / 2.0;
        b1 = -(1.0 + cosw);
        b2 = b0;
        break;
    case FilterType::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    case FilterType::None:
        break;
    }
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0 * cosw / a0;
    m_a2 = (1.0 - alpha) / a0;
}

double BiquadFilter::Process(double x)
{
    if (m_type == FilterType::None)
        return x;
    const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    // The older slots are filled first, before their sources are overwritten.
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}
} // namespace Engine::Synth
