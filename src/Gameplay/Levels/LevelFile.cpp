/*
 * Reads, checks and writes a shared level as JSON and derives its id. Parse checks the raw bytes,
 * then the JSON, then each field, and passes the moves through CanonicalText, which reads them
 * with the game's reader and writes them back in one spelling. IdOf hashes that text with the beat
 * length, so equal ids depend on the text being canonical first. Failures found by these checks
 * leave as LevelFileError, while NameProblem answers with words so that a caller can ask without
 * catching.
 */
#include "Gameplay/Levels/LevelFile.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Platform/Crypto/Sha256.h"
#include "Platform/Engine/JsonLimits.h"

namespace Zarnith
{
namespace
{
using Json = nlohmann::ordered_json;

// The code point at `at`, moving past it; none for malformed or overlong UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at)
{
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass the
    // ASCII test below.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t point = 0;
    if (lead < 0x80)
        return text[at++];
    if ((lead & 0xE0) == 0xC0)
        length = 2, point = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, point = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, point = lead & 0x07;
    else
        return std::nullopt;
    // Checked before the loop reads the following bytes, so a sequence cut off at the end of the
    // text is refused instead of read past.
    if (at + static_cast<std::size_t>(length) > text.size())
        return std::nullopt;
    for (int i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each following byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives 0xE9.
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the least point that needs that many bytes. C0 AF decodes to
    // 0x2F, below 0x80, so it is refused as overlong. Surrogates and points above 0x10FFFF are
    // refused as well.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    // Moves only on success; after a refusal `at` still stands on the bad byte, so a caller's loop
    // has to stop there.
    at += static_cast<std::size_t>(length);
    return point;
}

// Controls, and the marks that turn the direction of the text around them (they can make a name
// read as another).
bool IsForbidden(char32_t point)
{
    // A plain space (0x20) passes, since names may hold one inside; NameProblem refuses it at the
    // ends.
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E || point == 0x200F ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) || point == 0xFEFF;
}

std::string ShortestNumber(float value)
{
    char digits[32];
    // Without a precision, to_chars gives the shortest digits that read back as the same float,
    // whatever the locale. It writes no terminator, hence the string built from the end pointer.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

std::string NameField(const Json& document, const char* key)
{
    const auto found = document.find(key);
    if (found == document.end() || !found->is_string())
        throw LevelFileError(std::string("the level file's \"") + key + "\" must be text");
    const std::string value = found->get<std::string>();
    if (const std::string problem = LevelFile::NameProblem(value); !problem.empty())
        throw LevelFileError(std::string("the level file's \"") + key + "\" " + problem);
    return value;
}
} // namespace

std::string LevelFile::NameProblem(std::string_view name)
{
    // Counts code points, not bytes, so a two-byte letter uses up one of the kLongestName places.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size();)
    {
        const std::optional<char32_t> point = NextCodePoint(name, at);
        if (!point)
            return "is not valid UTF-8";
        if (IsForbidden(*point))
            return "holds a control or direction character";
        ++characters;
    }
    // Has to come before the test for spaces, because front() and back() are undefined on an empty
    // view.
    if (characters == 0)
        return "is empty";
    if (characters > kLongestName)
        return "is longer than " + std::to_string(kLongestName) + " characters";
    if (name.front() == ' ' || name.back() == ' ')
        return "starts or ends with a space";
    return {};
}

std::string LevelFile::CanonicalText(std::string_view text, float secondsPerInterval)
{
    constexpr Engine::Range kRange = Level::kSecondsPerIntervalRange;
    if (!kRange.Contains(secondsPerInterval))
        throw LevelFileError("the seconds per interval must be from " + ShortestNumber(static_cast<float>(kRange.minimum)) +
                             " to " + ShortestNumber(static_cast<float>(kRange.maximum)));
    LevelMoves moves;
    try
    {
        moves = LevelUtility::LevelFromString(text);
    }
    catch (const InvalidDataException& error)
    {
        throw LevelFileError(std::string("the level's text cannot be read: ") + error.what());
    }
    catch (const std::invalid_argument& error) // a corner named twice in one move
    {
        throw LevelFileError(std::string("the level's text cannot be read: ") + error.what());
    }
    // Read, but not playable: no encounter holds two births at one corner.
    if (const std::string move = moves.CornerNamedTwice(); !move.empty())
        throw LevelFileError("the level's text cannot be played: " + move);
    // Pauses count as moves here, as they take a beat too.
    const std::size_t count = moves.Moves().size();
    if (count == 0)
        throw LevelFileError("the level has no moves");
    if (count > kMostMoves)
        throw LevelFileError("the level has " + std::to_string(count) + " moves; at most " + std::to_string(kMostMoves));
    // At 0.5 s a beat, 1200 moves last exactly 600 s and pass, while 1201 are refused, well before
    // the bound on moves is reached.
    if (static_cast<double>(count) * secondsPerInterval > kLongestSeconds)
        throw LevelFileError("the level lasts longer than " + std::to_string(static_cast<int>(kLongestSeconds)) + " seconds");
    // Writing the parsed moves back removes differences of spelling: "A0B0" becomes "AB0", and a
    // move without a birth becomes "P". Types keep the order in which the move first names them,
    // so "A0B1" and "B1A0" stay different texts with different ids.
    return LevelUtility::LevelToString(moves);
}

LevelFile LevelFile::Parse(std::string_view bytes)
{
    // Runs on the raw bytes, so a file over the limits is refused before the parser builds
    // anything from it.
    if (const std::string problem = Engine::JsonLimits{kMostBytes, 8}.Check(bytes); !problem.empty())
        throw LevelFileError("the level file " + problem);
    Json document;
    try
    {
        document = Json::parse(bytes);
    }
    catch (const Json::exception& error)
    {
        throw LevelFileError(std::string("the level file is not JSON: ") + error.what());
    }
    // The object test comes first because value() throws on anything but an object. A missing key
    // yields null, which equals no format and so gets the same error.
    if (!document.is_object() || document.value("format", Json()) != kFormat)
        throw LevelFileError(std::string("not a level file (\"format\" must be \"") + kFormat + "\")");
    if (document.value("version", Json()) != kVersion)
        throw LevelFileError("a level file of another version");
    LevelFile level;
    level.name = NameField(document, "name");
    // Only a missing author is accepted as none; an author of null is refused by NameField as not
    // being text.
    if (document.contains("author"))
        level.author = NameField(document, "author");
    // value() returns a temporary, which this const reference keeps alive to the end of the
    // function.
    const Json& seconds = document.value("secondsPerInterval", Json());
    if (!seconds.is_number())
        throw LevelFileError("the level file's \"secondsPerInterval\" must be a number");
    level.secondsPerInterval = seconds.get<float>();
    const Json& text = document.value("text", Json());
    if (!text.is_string())
        throw LevelFileError("the level file's \"text\" must be text");
    // Comes after the beat length is read, since CanonicalText checks its range and needs it for
    // the total duration.
    level.text = CanonicalText(text.get<std::string>(), level.secondsPerInterval);
    return level;
}

std::string LevelFile::Write() const
{
    // The float's shortest decimal form, so the file says 0.45 where the player chose 0.45.
    Json document{{"format", kFormat}, {"version", kVersion}, {"name", name},
                  {"secondsPerInterval", std::stod(ShortestNumber(secondsPerInterval))}, {"text", text}};
    // The fields are written unchecked, so a caller that fills them itself must first hold them to
    // NameProblem and CanonicalText if Parse is to accept the result.
    if (author)
        document["author"] = *author;
    return document.dump(2) + "\n";
}

std::string LevelFile::IdOf(std::string_view text, float secondsPerInterval)
{
    // The line breaks keep the beat length apart from the text. A change to this heading or to the
    // number format changes the id of every level.
    std::string content = "zarnith-level 1\n" + ShortestNumber(secondsPerInterval) + "\n";
    content += text;
    return Engine::Sha256::Hex(content).substr(0, 32);
}

std::string LevelFile::Id() const { return IdOf(text, secondsPerInterval); }

bool LevelFile::IsId(std::string_view id)
{
    // Upper-case digits are refused, so one id has one spelling.
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
} // namespace Zarnith
