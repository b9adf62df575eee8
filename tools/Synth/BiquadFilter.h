#pragma once
#include "Description.h"

namespace Engine::Synth
{
// A second-order filter with the usual cookbook coefficients; the cutoff can move while it runs.
class BiquadFilter
{
public:
    BiquadFilter(FilterType type, double resonance);
    void SetCutoff(double hertz, double sampleRate);
    double Process(double x);

private:
    FilterType m_type;
    double m_q;
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};
} // namespace Engine::Synth
