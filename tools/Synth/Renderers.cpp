/*
 * Turns sound and song descriptions into finished samples. Tones and pattern steps go to
 * ToneRenderer together with a MixBuffers; the echo and reverb sends are then rendered back into
 * its left and right channels, and the result is scaled to the wanted peak. A sound becomes one
 * mono buffer, a song one interleaved stereo buffer per layer. Seeds come from names and
 * positions, so they are the same from render to render.
 */
#include "Renderers.h"

#include <algorithm>
#include <cmath>

#include "Effects.h"
#include "MixBuffers.h"
#include "MusicTheory.h"
#include "ToneRenderer.h"

namespace Engine::Synth
{
namespace
{
constexpr double kSampleRate = ToneRenderer::kSampleRate;
constexpr double kEndFadeSeconds = 0.005;

void Scale(std::vector<float>& samples, float factor)
{
    for (float& sample : samples)
        sample *= factor;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Plays one part over the whole loop, repeating its pattern and taking one chord per bar. The
// pattern and the chord list must not be empty, as both sizes are used as divisors.
void RenderPart(const SongDescription& song, const SongPart& part, std::uint32_t seed, MixBuffers& mix)
{
    const ToneParameters& instrument = song.instruments[part.instrument];
    const int loopSteps = song.StepsPerLoop();
    const int stepsPerBar = song.beatsPerBar * song.stepsPerBeat;
    const int patternSteps = static_cast<int>(part.steps.size());
    for (int step = 0; step < loopSteps; ++step)
    {
        const PatternStep& hit = part.steps[step % patternSteps];
        if (hit.kind == PatternStep::Kind::Rest || hit.kind == PatternStep::Kind::Tie)
            continue;
        // Ties lengthen the note, reading on past the pattern's end into its start; the loopSteps
        // cap ends the search if it comes all the way round. A hit with two ties and a gate of 0.5
        // is held for 1.5 steps.
        int length = 1;
        while (length < loopSteps && part.steps[(step + length) % patternSteps].kind == PatternStep::Kind::Tie)
            ++length;
        const double held = length * song.SecondsPerStep() * instrument.gate;
        // Computed from the step number and not by adding up rounded lengths, so rounding errors
        // do not accumulate.
        const auto start = static_cast<std::int64_t>(std::llround(step * song.SecondsPerStep() * kSampleRate));
        const Chord& chord = song.chords[(step / stepsPerBar) % song.chords.size()];
        const std::uint32_t noteSeed = seed + static_cast<std::uint32_t>(step) * 7919u;
        // Drums: a pitched instrument with its own frequency, or noise; every hit is one stroke.
        if (instrument.frequency > 0.0 || instrument.wave == Waveform::Noise)
        {
            const double hertz = instrument.frequency > 0.0 ? instrument.frequency : 440.0;
            ToneRenderer::Render(instrument, hertz, held, hit.velocity, start, noteSeed, mix);
            continue;
        }
        switch (hit.kind)
        {
        case PatternStep::Kind::Chord:
        {
            const int tones = static_cast<int>(chord.intervals.size());
            // Shares the power among the tones: a four-note chord plays each at half the velocity.
            const double velocity = hit.velocity / std::sqrt(static_cast<double>(tones));
            for (int tone = 0; tone < tones; ++tone)
                ToneRenderer::Render(instrument, MusicTheory::MidiToHertz(MusicTheory::ChordTone(chord, instrument.octave, tone)),
                                     held, velocity, start, noteSeed + static_cast<std::uint32_t>(tone), mix);
            break;
        }
        case PatternStep::Kind::ChordTone:
            ToneRenderer::Render(
                instrument,
                MusicTheory::MidiToHertz(MusicTheory::ChordTone(chord, instrument.octave + hit.octaveShift, hit.index)), held,
                hit.velocity, start, noteSeed, mix);
            break;
        case PatternStep::Kind::Note:
            ToneRenderer::Render(instrument, MusicTheory::MidiToHertz(hit.midi), held, hit.velocity, start, noteSeed, mix);
            break;
        case PatternStep::Kind::Rest:
        case PatternStep::Kind::Tie:
            break;
        }
    }
}
} // namespace

std::uint32_t Renderers::Hash(std::string_view text, std::uint32_t salt)
{
    // FNV-1a with the salt mixed into the starting value, so one name gives different seeds for
    // its different tones or parts.
    std::uint32_t hash = 2166136261u ^ salt;
    for (char c : text)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::vector<float> Renderers::RenderSound(const SoundDescription& sound)
{
    MixBuffers mix(static_cast<std::size_t>(std::llround(sound.length * kSampleRate)), false);
    for (std::size_t i = 0; i < sound.tones.size(); ++i)
    {
        const ToneParameters& tone = sound.tones[i];
        const double hertz = tone.frequency > 0.0 ? tone.frequency : 440.0;
        ToneRenderer::Render(tone, hertz, tone.length, 1.0, std::llround(tone.start * kSampleRate),
                             Hash(sound.name, static_cast<std::uint32_t>(i)), mix);
    }
    Effects::AddEcho(sound.echo, mix.echoSend, false, mix.left, mix.right);
    Effects::AddReverb(sound.reverb, mix.reverbSend, false, mix.left, mix.right);
    std::vector<float> mono(mix.frames);
    for (std::size_t i = 0; i < mix.frames; ++i)
        mono[i] = 0.5f * (mix.left[i] + mix.right[i]);
    // The fade runs backwards from the last sample, which becomes 0, so a cut-off tail does not
    // click. It comes before the peak is measured, so it cannot lower the final level.
    const std::size_t fade = std::min(mono.size(), static_cast<std::size_t>(kEndFadeSeconds * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i)
        mono[mono.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    // Silence has no peak to divide by and stays as it is.
    if (const float peak = Peak(mono); peak > 0.0f)
        Scale(mono, static_cast<float>(sound.level) / peak);
    return mono;
}

std::vector<std::vector<float>> Renderers::RenderSong(const SongDescription& song)
{
    const auto frames = static_cast<std::size_t>(std::llround(song.StepsPerLoop() * song.SecondsPerStep() * kSampleRate));
    std::vector<std::vector<float>> layers;
    std::vector<float> together(frames * 2);
    for (std::size_t layer = 0; layer < song.layers.size(); ++layer)
    {
        // Each layer gets its own buffers and effects, so its tails belong to it alone and the
        // layers can be kept apart.
        MixBuffers mix(frames, true);
        for (std::size_t part = 0; part < song.layers[layer].size(); ++part)
            RenderPart(song, song.layers[layer][part],
                       Hash(song.name, static_cast<std::uint32_t>(layer * 131 + part)), mix);
        Effects::AddEcho(song.echo, mix.echoSend, true, mix.left, mix.right);
        Effects::AddReverb(song.reverb, mix.reverbSend, true, mix.left, mix.right);
        std::vector<float>& stereo = layers.emplace_back(frames * 2);
        for (std::size_t i = 0; i < frames; ++i)
        {
            stereo[2 * i] = mix.left[i];
            stereo[2 * i + 1] = mix.right[i];
            together[2 * i] += mix.left[i];
            together[2 * i + 1] += mix.right[i];
        }
    }
    // One factor for all layers keeps their balance: if their sum peaks at 2 and the level is 0.8,
    // each is scaled by 0.4.
    if (const float peak = Peak(together); peak > 0.0f)
        for (std::vector<float>& layer : layers)
            Scale(layer, static_cast<float>(song.level) / peak);
    return layers;
}
} // namespace Engine::Synth
