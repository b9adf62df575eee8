#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zarnith
{
// A level file that cannot be read; the message says what is wrong.
class LevelFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A player's level as one readable JSON file:
//   {"format": "zarnith-level", "version": 1, "name": "...", "secondsPerInterval": 0.5,
//    "text": "A1 P BC0 D1\n", "author": "..."}
// `author` is there only in a downloaded level. Names come from other players, so they are held to
// length and character rules before anything shows or stores them.
class LevelFile
{
public:
    static constexpr const char* kFormat = "zarnith-level";
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMostBytes = 64 * 1024;
    static constexpr std::size_t kMostMoves = 2000;
    static constexpr double kLongestSeconds = 600.0;
    static constexpr std::size_t kLongestName = 32; // characters

    std::string name;
    float secondsPerInterval = 0.5f;
    std::string text; // as the game's level reader writes it back
    std::optional<std::string> author;

    // Reads the level with the game's own level reader. Throws LevelFileError.
    static LevelFile Parse(std::string_view bytes);
    std::string Write() const;

    // The level's id: a digest of what is played (its moves and beat length), not of its names,
    // so the same level shared twice has one id. 32 lower-case hexadecimal digits.
    std::string Id() const;
    static std::string IdOf(std::string_view text, float secondsPerInterval);
    static bool IsId(std::string_view id);

    // Empty when the name may be used, else why not: 1 to kLongestName characters of valid UTF-8,
    // no control or direction-changing characters, no spaces at either end.
    static std::string NameProblem(std::string_view name);
    // The text as the game's reader writes it back; throws LevelFileError for a text it refuses or
    // one over the bounds (moves, seconds).
    static std::string CanonicalText(std::string_view text, float secondsPerInterval);
};
} // namespace Zarnith
