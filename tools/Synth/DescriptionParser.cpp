/*
 * Reads a line-based text of sound and song blocks into Descriptions. Parse cuts the text into
 * lines and words and tracks which block is open, while a LineParser made for each non-empty line
 * turns words into checked values. A block runs from its 'sound' or 'song' line to 'end', where
 * the checks on the block as a whole are made. The first mistake throws a DescriptionError, and
 * whatever was appended before it stays in the output.
 */
#include "DescriptionParser.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "MusicTheory.h"

namespace Engine::Synth
{
namespace
{
// The words are views into the line, so they are valid only as long as the parsed text. A carriage
// return counts as a space, which lets files with Windows line ends parse the same way.
std::vector<std::string_view> Split(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        // Trailing spaces leave an empty range at the end of the line, which must not become a
        // word.
        if (end > i)
            words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// Converts the words of one line. It holds nothing but the file and line number, which Fail puts
// in front of each message.
class LineParser
{
public:
    LineParser(const std::string& file, int line) : m_where(file + ":" + std::to_string(line)) {}

    // Being noreturn, it lets callers use a value straight after their check, with no return or
    // else branch.
    [[noreturn]] void Fail(const std::string& message) const { throw DescriptionError(m_where + ": " + message); }
    const std::string& Where() const { return m_where; }

    // Both bounds are allowed. The whole word has to be consumed, so "12ms" fails, and from_chars
    // takes no leading '+' and ignores the locale.
    double Number(std::string_view text, double minimum, double maximum) const
    {
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also reads "inf" and "nan", and a nan would pass both range comparisons
        // below.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            Fail("'" + std::string(text) + "' is not a number");
        if (value < minimum || value > maximum)
            Fail(std::string(text) + " is outside [" + Format(minimum) + ", " + Format(maximum) + "]");
        return value;
    }
    int Integer(std::string_view text, int minimum, int maximum) const
    {
        // Going through Number means "4.0" is accepted as 4 while "4.5" is refused. The range
        // check comes first, so the cast cannot overflow.
        const double value = Number(text, minimum, maximum);
        if (value != std::floor(value))
            Fail("'" + std::string(text) + "' is not a whole number");
        return static_cast<int>(value);
    }
    double Hertz(std::string_view text) const
    {
        // A note name is tried first and is not held to the numeric range. A value that reaches
        // Number must be at least 1, so the 0 that means "no glide" or "fixed cutoff" is had by
        // leaving the key out.
        if (std::optional<int> midi = MusicTheory::ParseNote(text))
            return MusicTheory::MidiToHertz(*midi);
        return Number(text, 1.0, 20000.0);
    }

    // key=value pairs.
    template <class Apply>
    void ForEachPair(const std::vector<std::string_view>& words, std::size_t first, Apply&& apply) const
    {
        // Pairs are applied in written order, so a repeated key takes its last value. With no
        // words from `first` on, nothing is applied and nothing fails.
        for (std::size_t i = first; i < words.size(); ++i)
        {
            // Only the first '=' splits the word. Key and value must touch it, since "gain = 1"
            // arrives here as three words.
            const std::size_t equals = words[i].find('=');
            if (equals == std::string_view::npos || equals == 0 || equals + 1 == words[i].size())
                Fail("expected key=value, got '" + std::string(words[i]) + "'");
            apply(words[i].substr(0, equals), words[i].substr(equals + 1));
        }
    }

    // Shared by the tones of a sound and the instruments of a song; `first` skips the keyword, and
    // for an instrument its name too. Only the keys given are written, so the rest keep the
    // defaults of ToneParameters. Both uses accept the same keys, including those that matter to
    // just one of them.
    void Tone(const std::vector<std::string_view>& words, std::size_t first, ToneParameters& tone) const
    {
        ForEachPair(words, first, [&](std::string_view key, std::string_view value) {
            if (key == "wave")
            {
                if (value == "sine")
                    tone.wave = Waveform::Sine;
                else if (value == "square")
                    tone.wave = Waveform::Square;
                else if (value == "saw")
                    tone.wave = Waveform::Saw;
                else if (value == "triangle")
                    tone.wave = Waveform::Triangle;
                else if (value == "noise")
                    tone.wave = Waveform::Noise;
                else
                    Fail("unknown wave '" + std::string(value) + "' (sine, square, saw, triangle, noise)");
            }
            else if (key == "filter")
            {
                if (value == "none")
                    tone.filter = FilterType::None;
                else if (value == "lowpass")
                    tone.filter = FilterType::LowPass;
                else if (value == "highpass")
                    tone.filter = FilterType::HighPass;
                else if (value == "bandpass")
                    tone.filter = FilterType::BandPass;
                else
                    Fail("unknown filter '" + std::string(value) + "' (none, lowpass, highpass, bandpass)");
            }
            else if (key == "freq")
                tone.frequency = Hertz(value);
            else if (key == "to")
                tone.glideTo = Hertz(value);
            else if (key == "glide")
                tone.glide = Number(value, 0.0, 60.0);
            else if (key == "attack")
                tone.attack = Number(value, 0.0, 60.0);
            else if (key == "decay")
                tone.decay = Number(value, 0.0, 60.0);
            else if (key == "sustain")
                tone.sustain = Number(value, 0.0, 1.0);
            else if (key == "release")
                tone.release = Number(value, 0.0, 60.0);
            else if (key == "gain")
                tone.gain = Number(value, 0.0, 10.0);
            else if (key == "duty")
                tone.duty = Number(value, 0.01, 0.99);
            else if (key == "detune")
                tone.detune = Number(value, -1200.0, 1200.0);
            else if (key == "vibrato")
                tone.vibratoRate = Number(value, 0.0, 50.0);
            else if (key == "vibratodepth")
                tone.vibratoDepth = Number(value, 0.0, 1200.0);
            else if (key == "cutoff")
                tone.cutoff = Hertz(value);
            else if (key == "cutoffto")
                tone.cutoffTo = Hertz(value);
            else if (key == "q")
                tone.resonance = Number(value, 0.1, 30.0);
            else if (key == "pan")
                tone.pan = Number(value, -1.0, 1.0);
            else if (key == "octave")
                tone.octave = Integer(value, 0, 8);
            else if (key == "gate")
                tone.gate = Number(value, 0.01, 1.0);
            else if (key == "reverb")
                tone.reverbSend = Number(value, 0.0, 2.0);
            else if (key == "echo")
                tone.echoSend = Number(value, 0.0, 2.0);
            else if (key == "start")
                tone.start = Number(value, 0.0, 60.0);
            else if (key == "length")
                tone.length = Number(value, 0.0, 60.0);
            else
                Fail("unknown tone parameter '" + std::string(key) + "'");
        });
    }

    // A secondsPerBeat of 0 marks a sound, which gives its delay in seconds; a positive one marks
    // a song, which gives beats. At tempo 120 a beat is 0.5 s, so beats=0.75 stores 0.375. The
    // wrong unit falls through to the last branch, whose message names the right one.
    void Echo(const std::vector<std::string_view>& words, EchoParameters& echo, double secondsPerBeat) const
    {
        ForEachPair(words, 1, [&](std::string_view key, std::string_view value) {
            if (key == "seconds" && secondsPerBeat == 0.0)
                echo.seconds = Number(value, 0.001, 5.0);
            else if (key == "beats" && secondsPerBeat > 0.0)
                echo.seconds = Number(value, 0.01, 16.0) * secondsPerBeat;
            else if (key == "feedback")
                echo.feedback = Number(value, 0.0, 0.95);
            else if (key == "mix")
                echo.mix = Number(value, 0.0, 2.0);
            else
                Fail("unknown echo parameter '" + std::string(key) + "'" +
                     (secondsPerBeat > 0.0 ? " (songs give beats=)" : " (sounds give seconds=)"));
        });
        // The delay starts at 0, so an echo line with only feedback or mix fails unless an earlier
        // line of the same block has set it.
        if (echo.seconds <= 0.0)
            Fail("echo needs its delay");
    }

    void Reverb(const std::vector<std::string_view>& words, ReverbParameters& reverb) const
    {
        // No key is required here: a bare 'reverb' line is accepted and changes nothing.
        ForEachPair(words, 1, [&](std::string_view key, std::string_view value) {
            if (key == "size")
                reverb.size = Number(value, 0.0, 0.98);
            else if (key == "damp")
                reverb.damp = Number(value, 0.0, 1.0);
            else if (key == "mix")
                reverb.mix = Number(value, 0.0, 2.0);
            else
                Fail("unknown reverb parameter '" + std::string(key) + "'");
        });
    }

    // Turns one word of a 'play' line into a step. The word must not be empty, which Split
    // ensures. For example, "3+?" becomes chord tone index 2, one octave up, at velocity 0.5.
    PatternStep Step(const std::string_view written) const
    {
        std::string_view token = written;
        PatternStep step;
        if (token == ".")
            return step;
        if (token == "-")
        {
            step.kind = PatternStep::Kind::Tie;
            return step;
        }
        // The accent has to come off before the kind is decided, or "x!" would not match "x".
        // `written` keeps the full word for the messages.
        if (token.back() == '!' || token.back() == '?')
        {
            step.velocity = token.back() == '!' ? 1.0 : 0.5;
            token.remove_suffix(1);
            if (token.empty())
                Fail("'" + std::string(written) + "' must follow a hit, as in x! or 3?");
        }
        if (token == "x")
            step.kind = PatternStep::Kind::Chord;
        else if (token[0] >= '1' && token[0] <= '9')
        {
            step.kind = PatternStep::Kind::ChordTone;
            // Written tones count from 1 and the index from 0. Just one digit is read, so "12"
            // fails on its '2'. The index is not compared with the chord's size here, as the chord
            // depends on the bar being played.
            step.index = token[0] - '1';
            // Shifts add up: "1++" is two octaves up.
            for (char shift : token.substr(1))
            {
                if (shift == '+')
                    ++step.octaveShift;
                else if (shift == '-')
                    --step.octaveShift;
                else
                    Fail("bad step '" + std::string(written) + "'");
            }
        }
        else if (std::optional<int> midi = MusicTheory::ParseNote(token))
        {
            step.kind = PatternStep::Kind::Note;
            step.midi = *midi;
        }
        else
            Fail("bad step '" + std::string(written) + "' (., -, x, 1-9 with + or -, a note like C4; ! or ? after a hit)");
        return step;
    }

private:
    static std::string Format(double value)
    {
        // to_string writes six decimals, so 0.98 arrives as "0.980000" and 20000 as
        // "20000.000000". Stripping zeros stops at the point, which keeps the zeros of a whole
        // number, and then the point goes too.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    }
    std::string m_where;
};

// Names of sounds and songs become file names, so they are held to lower-case letters, digits and
// underscores; instrument names follow the same rule.
bool IsName(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}
} // namespace

// Adds to `into` without clearing it, so several files can be gathered by calling this once for
// each.
void DescriptionParser::Parse(std::string_view text, const std::string& fileName, Descriptions& into)
{
    // At most one of these is set, and both are null between blocks. They point into the vectors
    // of `into`, which grow only when a block opens, so the open block's pointer is never left
    // dangling by a reallocation.
    SoundDescription* sound = nullptr;
    SongDescription* song = nullptr;
    int lineNumber = 0;
    std::size_t position = 0;
    // With <=, empty text or text ending in a newline gives one last empty line, which is skipped.
    // Otherwise the final line ends at the text's size and moves position past it, which stops the
    // loop.
    while (position <= text.size())
    {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the line number as
        // an editor shows it.
        ++lineNumber;
        // A comment starts with a word that begins with '#' (F#4 is a note).
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            {
                line = line.substr(0, i);
                break;
            }
        const std::vector<std::string_view> words = Split(line);
        if (words.empty())
            continue;
        const LineParser parse(fileName, lineNumber);
        const std::string_view keyword = words[0];
        // The count leaves out the keyword itself.
        auto needs = [&](std::size_t count) {
            if (words.size() != count + 1)
                parse.Fail("'" + std::string(keyword) + "' takes " + std::to_string(count) + " value(s)");
        };

        if (!sound && !song)
        {
            if (keyword != "sound" && keyword != "song")
                parse.Fail("expected 'sound NAME' or 'song NAME', got '" + std::string(keyword) + "'");
            needs(1);
            if (!IsName(words[1]))
                parse.Fail("name '" + std::string(words[1]) + "' must use a-z, 0-9 and _ only");
            if (keyword == "sound")
            {
                sound = &into.sounds.emplace_back();
                sound->name = std::string(words[1]);
                sound->origin = parse.Where();
            }
            else
            {
                song = &into.songs.emplace_back();
                song->name = std::string(words[1]);
                song->origin = parse.Where();
            }
            continue;
        }
        if (keyword == "end")
        {
            // What a block must contain can only be judged here, because its lines may come in
            // almost any order.
            needs(0);
            if (sound && sound->tones.empty())
                parse.Fail("sound " + sound->name + " has no tone");
            if (song)
            {
                if (song->layers.empty())
                    parse.Fail("song " + song->name + " has no layer");
                for (std::size_t i = 0; i < song->layers.size(); ++i)
                    if (song->layers[i].empty())
                        parse.Fail("layer " + std::to_string(i) + " of song " + song->name + " plays nothing");
                // A song without chords gets a C major triad: root 0 with the intervals 0, 4 and
                // 7.
                if (song->chords.empty())
                    song->chords.push_back(Chord{0, {0, 4, 7}});
            }
            sound = nullptr;
            song = nullptr;
            continue;
        }

        if (sound)
        {
            if (keyword == "length")
            {
                needs(1);
                sound->length = parse.Number(words[1], 0.01, 30.0);
            }
            else if (keyword == "level")
            {
                needs(1);
                sound->level = parse.Number(words[1], 0.01, 1.0);
            }
            else if (keyword == "tone")
                parse.Tone(words, 1, sound->tones.emplace_back());
            else if (keyword == "echo")
                parse.Echo(words, sound->echo, 0.0);
            else if (keyword == "reverb")
                parse.Reverb(words, sound->reverb);
            else
                parse.Fail("unknown sound line '" + std::string(keyword) + "' (length, level, tone, echo, reverb, end)");
            // Each sound line ends here. Below this point song is not null, since the case of no
            // open block was dealt with above.
            continue;
        }

        if (keyword == "tempo")
        {
            needs(1);
            // Belongs above any echo line: Echo converts beats with the tempo read so far, which
            // is 120 until this line sets it.
            song->tempo = parse.Number(words[1], 20.0, 300.0);
        }
        else if (keyword == "bars")
        {
            needs(1);
            song->bars = parse.Integer(words[1], 1, 64);
        }
        else if (keyword == "meter")
        {
            needs(2);
            // Beats per bar, then steps per beat: 'meter 3 2' with 4 bars makes a loop of 4 * 3 *
            // 2 = 24 steps.
            song->beatsPerBar = parse.Integer(words[1], 1, 16);
            song->stepsPerBeat = parse.Integer(words[2], 1, 16);
        }
        else if (keyword == "level")
        {
            needs(1);
            song->level = parse.Number(words[1], 0.01, 1.0);
        }
        else if (keyword == "chords")
        {
            if (words.size() < 2)
                parse.Fail("'chords' needs at least one chord");
            // A later chords line replaces an earlier one, whereas layer and play lines add up.
            song->chords.clear();
            for (std::size_t i = 1; i < words.size(); ++i)
            {
                std::optional<Chord> chord = MusicTheory::ParseChord(words[i]);
                if (!chord)
                    parse.Fail("unknown chord '" + std::string(words[i]) + "'");
                song->chords.push_back(*chord);
            }
        }
        else if (keyword == "echo")
            parse.Echo(words, song->echo, 60.0 / song->tempo);
        else if (keyword == "reverb")
            parse.Reverb(words, song->reverb);
        else if (keyword == "instrument")
        {
            if (words.size() < 2 || !IsName(words[1]))
                parse.Fail("'instrument' needs a name");
            for (const std::string& existing : song->instrumentNames)
                if (existing == words[1])
                    parse.Fail("instrument " + existing + " is defined twice");
            // Names and instruments grow together, one entry each for a line, so a name's index is
            // also its instrument's index. 'play' depends on this.
            song->instrumentNames.emplace_back(words[1]);
            parse.Tone(words, 2, song->instruments.emplace_back());
        }
        else if (keyword == "layer")
        {
            needs(0);
            // Opens an empty layer that the following play lines fill; 'end' refuses one that
            // stayed empty.
            song->layers.emplace_back();
        }
        else if (keyword == "play")
        {
            if (song->layers.empty())
                parse.Fail("'play' before the first 'layer'");
            if (words.size() < 3)
                parse.Fail("'play' needs an instrument and steps");
            SongPart part;
            // -1 stands for not found. The search sees only instruments defined above this line,
            // and as duplicates are refused, at most one name matches.
            part.instrument = -1;
            for (std::size_t i = 0; i < song->instrumentNames.size(); ++i)
                if (song->instrumentNames[i] == words[1])
                    part.instrument = static_cast<int>(i);
            if (part.instrument < 0)
                parse.Fail("unknown instrument '" + std::string(words[1]) + "'");
            for (std::size_t i = 2; i < words.size(); ++i)
                if (words[i] != "|")
                    part.steps.push_back(parse.Step(words[i]));
            // Always the newest layer, and only after all the steps have parsed.
            song->layers.back().push_back(std::move(part));
        }
        else
            parse.Fail("unknown song line '" + std::string(keyword) +
                       "' (tempo, bars, meter, level, chords, echo, reverb, instrument, layer, play, end)");
    }
    // The text ran out inside a block. The message names the block and gives no line number, as no
    // single line is at fault.
    if (sound || song)
        throw DescriptionError(fileName + ": '" + (sound ? sound->name : song->name) + "' is missing its 'end'");
}
} // namespace Engine::Synth
