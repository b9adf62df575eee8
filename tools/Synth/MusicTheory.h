#pragma once
#include <optional>
#include <string_view>

#include "Description.h"

namespace Engine::Synth
{
// Note and chord names: "C4" (MIDI 60), "F#3", "Bb2"; chords "Am", "F", "G7", "Cmaj7", "Dm7",
// "Esus4", "Csus2", "Fadd9", "A6".
class MusicTheory
{
public:
    static std::optional<int> ParseNote(std::string_view text);
    static std::optional<Chord> ParseChord(std::string_view text);
    static double MidiToHertz(double midi);
    // The chord's tones upwards from its root in the given octave: 0 the root, then the next
    // intervals, then the root an octave up...
    static int ChordTone(const Chord& chord, int octave, int index);
};
} // namespace Engine::Synth
