#pragma once
#include <string>
#include <vector>

namespace Engine::Synth
{
enum class Waveform
{
    Sine,
    Square,
    Saw,
    Triangle,
    Noise
};

enum class FilterType
{
    None,
    LowPass,
    HighPass,
    BandPass
};

// How one voice sounds: oscillators, envelope, filter and sends. Used by the tones of an effect and
// by the instruments of a song.
struct ToneParameters
{
    Waveform wave = Waveform::Sine;
    double frequency = 0.0; // Hz; a song instrument with a frequency is a drum
    double glideTo = 0.0;   // Hz reached exponentially over `glide` seconds (0: no glide)
    double glide = 0.0;     // 0: over the whole note
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;
    double gain = 1.0;
    double duty = 0.5;      // square waves
    double detune = 0.0;    // cents of a second oscillator (0: none)
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0; // cents
    FilterType filter = FilterType::None;
    double cutoff = 1000.0;
    double cutoffTo = 0.0;  // swept to over the note (0: fixed)
    double resonance = 0.707;
    double pan = 0.0;
    int octave = 4;         // songs: where chord tones sit
    double gate = 0.8;      // songs: fraction of the written length held before release
    double reverbSend = 0.0;
    double echoSend = 0.0;
    // Effects only: when the tone starts and how long it is held before its release.
    double start = 0.0;
    double length = 0.1;
};

struct EchoParameters
{
    double seconds = 0.0; // songs give it in beats; the parser converts
    double feedback = 0.3;
    double mix = 1.0;
};

struct ReverbParameters
{
    double size = 0.8; // comb feedback, 0..0.98
    double damp = 0.3;
    double mix = 1.0;
};

// A short mono effect, written as "<name>.wav".
struct SoundDescription
{
    std::string name;
    std::string origin; // file:line, for messages
    double length = 0.5;
    double level = 0.7; // peak after normalisation
    std::vector<ToneParameters> tones;
    EchoParameters echo;
    ReverbParameters reverb;
};

struct PatternStep
{
    enum class Kind
    {
        Rest,
        Tie,
        Chord,     // every tone of the bar's chord
        ChordTone, // `index` into the chord's tones, counted upwards
        Note       // `midi`
    };
    Kind kind = Kind::Rest;
    int index = 0;      // chord tone, 0 = root
    int octaveShift = 0; // chord tone: '+' up an octave, '-' down
    int midi = 0;
    double velocity = 0.8;
};

struct SongPart
{
    int instrument = 0;
    std::vector<PatternStep> steps; // repeated over the loop
};

struct Chord
{
    int root = 0; // pitch class, C = 0
    std::vector<int> intervals;
};

// A looping song whose layers are written as "<name>_<layer>.ogg".
struct SongDescription
{
    std::string name;
    std::string origin;
    double tempo = 120.0;
    int bars = 4;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    double level = 0.7; // peak of all layers together
    std::vector<Chord> chords; // one per bar, repeated
    std::vector<ToneParameters> instruments;
    std::vector<std::string> instrumentNames;
    std::vector<std::vector<SongPart>> layers;
    EchoParameters echo;
    ReverbParameters reverb;

    double SecondsPerStep() const { return 60.0 / tempo / stepsPerBeat; }
    int StepsPerLoop() const { return bars * beatsPerBar * stepsPerBeat; }
};

struct Descriptions
{
    std::vector<SoundDescription> sounds;
    std::vector<SongDescription> songs;
};
} // namespace Engine::Synth
