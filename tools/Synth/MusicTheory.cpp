/*
 * Turns note and chord names into numbers and finds the pitches of chord tones. Both parsers let
 * PitchClass take the letter and accidental off the front of their view, then judge what is left;
 * text they do not accept gives nullopt instead of throwing.
 */
#include "MusicTheory.h"

#include <cmath>
#include <utility>

namespace Engine::Synth
{
namespace
{
std::optional<int> PitchClass(std::string_view& text)
{
    static constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    int pitch = kClasses[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b'))
    {
        pitch += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Keeps the class in 0 to 11: Cb reaches -1 and becomes 11, B# reaches 12 and becomes 0.
    return (pitch + 12) % 12;
}
} // namespace

std::optional<int> MusicTheory::ParseNote(std::string_view text)
{
    std::optional<int> pitch = PitchClass(text);
    if (!pitch || text.empty())
        return std::nullopt;
    int octave = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        octave = octave * 10 + (c - '0');
    }
    if (octave > 9)
        return std::nullopt;
    return *pitch + 12 * (octave + 1);
}

std::optional<Chord> MusicTheory::ParseChord(std::string_view text)
{
    std::optional<int> root = PitchClass(text);
    if (!root)
        return std::nullopt;
    static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},   {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},    {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}}, {"6", {0, 4, 7, 9}},      {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
    };
    // The whole remainder must match, so the empty name means a plain major chord and is not a
    // prefix of the others.
    for (const auto& [name, intervals] : kQualities)
        if (text == name)
            return Chord{*root, intervals};
    return std::nullopt;
}

double MusicTheory::MidiToHertz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int MusicTheory::ChordTone(const Chord& chord, int octave, int index)
{
    const int count = static_cast<int>(chord.intervals.size());
    // Rounds down for negative indices too, which keeps position inside the intervals: index -1 of
    // a C triad in octave 4 gives octaves -1, position 2 and 60 + 7 - 12 = 55.
    const int octaves = index >= 0 ? index / count : -((-index + count - 1) / count);
    const int position = index - octaves * count;
    return chord.root + 12 * (octave + 1) + chord.intervals[position] + 12 * octaves;
}
} // namespace Engine::Synth
