/*
 * Converts a rhythm between a list in memory and its text form, and moves that text to and from
 * disk. Saving formats the list and hands the text to the file system; loading reads the whole
 * file and parses it into the caller's list. The two text methods are static and touch no files,
 * so the format rests on them agreeing with each other.
 */
#include "Gameplay/Levels/RhythmUtility.h"

#include <fmt/format.h>

#include "Gameplay/Levels/InvalidDataException.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Zarnith
{
RhythmUtility::RhythmUtility(Engine::FileSystem& fileSystem, std::optional<std::filesystem::path> folder)
    : m_fileSystem(fileSystem), m_folder(std::move(folder))
{
}

std::string RhythmUtility::RhythmToString(const std::vector<RythmEntity>& rhythm)
{
    std::string text;
    for (std::size_t i = 0; i < rhythm.size(); ++i)
    {
        // The first token gets a leading space and each later group of four starts a line: five
        // enemies give " E E E E\nE\n". The parser skips the empty token that the leading space
        // yields.
        text += i > 0 && i % 4 == 0 ? '\n' : ' ';
        switch (rhythm[i])
        {
        case RythmEntity::Enemy: text += 'E'; break;
        case RythmEntity::Bonus: text += 'B'; break;
        default: text += '_'; break;
        }
    }
    text += '\n';
    return text;
}

void RhythmUtility::RhythmFromString(std::string_view levelText, std::vector<RythmEntity>& rhythm)
{
    rhythm.clear();
    std::size_t start = 0;
    while (start < levelText.size())
    {
        // Only a space or a newline ends a token; a tab or carriage return stays in it and makes
        // it unknown.
        const std::size_t end = levelText.find_first_of(" \n", start);
        const std::string_view token =
            levelText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? levelText.size() : end + 1;
        if (token.empty())
            continue;
        if (token == "E")
            rhythm.push_back(RythmEntity::Enemy);
        else if (token == "B")
            rhythm.push_back(RythmEntity::Bonus);
        else if (token == "_")
            rhythm.push_back(RythmEntity::Pause);
        else
            throw InvalidDataException("Invalid entity " + std::string(token) + " in " + std::string(levelText));
    }
}

std::filesystem::path RhythmUtility::GetPath(int id) const
{
    // Pads to at least two digits: 123 gives "Rhythm123.txt".
    return m_folder.value_or(Engine::Paths::ResourcesFolder()) / fmt::format("Rhythm{:02}.txt", id);
}

bool RhythmUtility::SaveRhythm(const std::filesystem::path& path, const std::vector<RythmEntity>& rhythm) const
{
    const Engine::WriteResult result = m_fileSystem.WriteAtomic(path, RhythmToString(rhythm), true);
    if (!result)
        Engine::Debug::LogError("RhythmUtility: could not save {0}: {1}", path.string(), result.error);
    return result.ok;
}

bool RhythmUtility::LoadRhythm(const std::filesystem::path& path, std::vector<RythmEntity>& rhythm) const
{
    const std::optional<std::string> text = m_fileSystem.ReadAll(path);
    if (!text)
    {
        Engine::Debug::LogWarning("RhythmUtility: no rhythm file at {0}", path.string());
        rhythm.clear();
        return false;
    }
    // An unknown token's exception passes through to the caller; false stands only for text that
    // could not be read.
    RhythmFromString(*text, rhythm);
    return true;
}
} // namespace Zarnith
