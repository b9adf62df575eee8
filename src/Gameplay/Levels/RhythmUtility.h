#pragma once
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Levels/RythmEntity.h"

namespace Engine
{
class FileSystem;
}

namespace Zarnith
{
// Reads and writes rhythm files ("E", "B" and "_" tokens, one per beat interval).
class RhythmUtility
{
public:
    // Files go to the folder given, else to the game's resources folder.
    explicit RhythmUtility(Engine::FileSystem& fileSystem, std::optional<std::filesystem::path> folder = {});

    static std::string RhythmToString(const std::vector<RythmEntity>& rhythm);
    // Clears the list, then appends one entity per token; an unknown token throws
    // InvalidDataException, keeping the entities read before it.
    static void RhythmFromString(std::string_view levelText, std::vector<RythmEntity>& rhythm);

    // "Rhythm07.txt" in the utility's folder for rhythm 7.
    std::filesystem::path GetPath(int id) const;
    // Atomic; false (and an error in the log) when the write failed.
    bool SaveRhythm(const std::filesystem::path& path, const std::vector<RythmEntity>& rhythm) const;
    bool LoadRhythm(int id, std::vector<RythmEntity>& rhythm) const { return LoadRhythm(GetPath(id), rhythm); }
    // A missing file reads as an empty rhythm, with a warning, and answers false.
    bool LoadRhythm(const std::filesystem::path& path, std::vector<RythmEntity>& rhythm) const;

private:
    Engine::FileSystem& m_fileSystem;
    std::optional<std::filesystem::path> m_folder;
};
} // namespace Zarnith
