/*
 * Synthesises a single note frame by frame and adds it to the shared mix. Values fixed for the
 * note are computed first; the loop then bends the pitch, runs one or two oscillators through the
 * filter, applies envelope and gain, and splits the result into stereo and effect sends.
 */
#include "ToneRenderer.h"

#include <cmath>
#include <numbers>

#include "BiquadFilter.h"
#include "Envelope.h"
#include "Oscillator.h"

namespace Engine::Synth
{
namespace
{
// At 48 kHz this refreshes the cutoff 3000 times a second, sparing the pow call on the frames
// between.
constexpr int kFilterUpdateFrames = 16;
}

void ToneRenderer::Render(const ToneParameters& tone, double hertz, double heldSeconds, double velocity,
                          std::int64_t startFrame, std::uint32_t seed, MixBuffers& mix)
{
    const Envelope envelope(tone.attack, tone.decay, tone.sustain, tone.release, heldSeconds);
    const auto frames = static_cast<std::int64_t>(std::ceil(envelope.Length() * kSampleRate));
    Oscillator first(tone.wave, tone.duty, seed);
    Oscillator second(tone.wave, tone.duty, seed * 2654435761u + 1u, 0.25);
    const bool detuned = tone.detune != 0.0;
    // Detune is in cents, 1200 to the octave: 12 gives a ratio of about 1.007.
    const double detuneRatio = std::pow(2.0, tone.detune / 1200.0);
    BiquadFilter filter(tone.filter, tone.resonance);
    const double glideTime = tone.glide > 0.0 ? tone.glide : envelope.Length();
    const double angle = (tone.pan + 1.0) * std::numbers::pi / 4.0;
    // Equal-power panning: pan -1 to 1 maps to 0 to a quarter turn. The factor sqrt2 gives both
    // sides gain 1 at the centre, and 1.414 and 0 at hard left.
    const double leftGain = std::cos(angle) * std::numbers::sqrt2;
    const double rightGain = std::sin(angle) * std::numbers::sqrt2;
    const double gain = tone.gain * velocity;

    for (std::int64_t i = 0; i < frames; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        double frequency = hertz;
        // Glides by equal ratios: from 440 to 880 Hz, halfway is about 622. fmin holds the target
        // once reached.
        if (tone.glideTo > 0.0)
            frequency *= std::pow(tone.glideTo / hertz, std::fmin(t / glideTime, 1.0));
        if (tone.vibratoRate > 0.0)
            frequency *= std::pow(2.0, tone.vibratoDepth / 1200.0 * std::sin(2.0 * std::numbers::pi * tone.vibratoRate * t));
        // Frame 0 passes this test, so the cutoff is set before the first Process call.
        if (i % kFilterUpdateFrames == 0)
        {
            double cutoff = tone.cutoff;
            if (tone.cutoffTo > 0.0)
                cutoff *= std::pow(tone.cutoffTo / tone.cutoff, std::fmin(t / envelope.Length(), 1.0));
            filter.SetCutoff(cutoff, kSampleRate);
        }
        double value = first.Next(frequency, kSampleRate);
        if (detuned)
            value = 0.5 * (value + second.Next(frequency * detuneRatio, kSampleRate));
        value = filter.Process(value) * envelope.At(t) * gain;
        const auto l = static_cast<float>(value * leftGain);
        const auto r = static_cast<float>(value * rightGain);
        // Both sends use the value before panning.
        mix.Add(startFrame + i, l, r, static_cast<float>(value * tone.reverbSend), static_cast<float>(value * tone.echoSend));
    }
}
} // namespace Engine::Synth
