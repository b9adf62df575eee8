/*
 * Turns a file into a LevelFile, choosing the format by content, not by extension. If the first
 * non-blank character is '{' the bytes go to LevelFile::Parse. Anything else, a blank file
 * included, is taken as level text, named after the file's stem and put into canonical form. A
 * file that cannot be read or is too big throws LevelFileError.
 */
#include "App/LevelFileOption.h"

#include <optional>
#include <string>

#include "DeveloperTools/ComposedLevelPlayer.h"
#include "Platform/Engine/FileSystem.h"
#include "Scenes/Game/GameSettings.h"

namespace Zarnith
{
namespace
{
// The game reads a level's lines whatever ends them; the text's own reader takes line feeds alone.
std::string WithLineFeeds(std::string text)
{
    std::string plain;
    plain.reserve(text.size());
    // Drops a carriage return only where a line feed follows: "a\r\nb" becomes "a\nb", while a
    // lone one stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    return plain;
}
} // namespace

LevelFile LevelFileOption::Read(const std::filesystem::path& file)
{
    // The extra byte exposes an oversize file: a result of kMostBytes passes the check below,
    // kMostBytes + 1 fails it.
    const std::optional<std::string> bytes = Engine::FileSystem::Default().ReadAll(file, LevelFile::kMostBytes + 1);
    if (!bytes)
        throw LevelFileError("cannot be read");
    if (bytes->size() > LevelFile::kMostBytes)
        throw LevelFileError("is over " + std::to_string(LevelFile::kMostBytes) + " bytes");
    const std::size_t first = bytes->find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (*bytes)[first] == '{')
        return LevelFile::Parse(*bytes);

    const std::string stem = file.stem().string();
    LevelFile level;
    if (const std::optional<int> id = ComposedLevelPlayer::IdOfName(stem))
        level = ComposedLevelPlayer::FileOf(*id, WithLineFeeds(*bytes), GameSettings::LoadFromResources().Levels());
    else
    {
        level.name = LevelFile::NameProblem(stem).empty() ? stem : "Level file";
        level.text = WithLineFeeds(*bytes);
    }
    // The canonical form depends on secondsPerInterval, so this waits until either branch has
    // settled the level.
    level.text = LevelFile::CanonicalText(level.text, level.secondsPerInterval);
    return level;
}
} // namespace Zarnith
