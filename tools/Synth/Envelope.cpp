/*
 * Gives a note's loudness at a time: linear attack to 1, squared decay to the sustain level,
 * squared release to 0.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace Engine::Synth
{
Envelope::Envelope(double attack, double decay, double sustain, double release, double held)
    : m_attack(attack), m_decay(decay), m_sustain(sustain), m_release(release), m_held(held)
{
}

double Envelope::Held(double t) const
{
    if (t < m_attack)
        return t / m_attack;
    t -= m_attack;
    if (t < m_decay)
    {
        // Exponential-looking decay: fast at first, as struck sounds do.
        const double x = t / m_decay;
        return m_sustain + (1.0 - m_sustain) * (1.0 - x) * (1.0 - x);
    }
    return m_sustain;
}

double Envelope::At(double t) const
{
    if (t < 0.0)
        return 0.0;
    if (t < m_held)
        return Held(t);
    if (m_release <= 0.0)
        return 0.0;
    const double x = (t - m_held) / m_release;
    if (x >= 1.0)
        return 0.0;
    // A note let go during its attack releases from the level it had reached: attack 0.1 and held
    // 0.05 start at 0.5, and halfway through the release 0.125 remains.
    return Held(m_held) * (1.0 - x) * (1.0 - x);
}
} // namespace Engine::Synth
