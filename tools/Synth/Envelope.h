#pragma once

namespace Engine::Synth
{
// Attack, decay to the sustain level while held, then release from wherever it stood.
class Envelope
{
public:
    Envelope(double attack, double decay, double sustain, double release, double held);
    double At(double seconds) const;
    double Length() const { return m_held + m_release; }

private:
    double Held(double seconds) const;

    double m_attack, m_decay, m_sustain, m_release, m_held;
};
} // namespace Engine::Synth
