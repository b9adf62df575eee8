#pragma once
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>

#include "Gameplay/Levels/LevelMoves.h"

namespace Engine
{
class FileSystem;
}

namespace Zarnith
{
// Reads and writes level files for the level tools.
class LevelUtility
{
public:
    // Files go to the folder given, else to the game's resources folder.
    explicit LevelUtility(Engine::FileSystem& fileSystem, std::optional<std::filesystem::path> folder = {});

    // "Level07" for level 7: the name of its text resource.
    static std::string GetResourceName(int id);
    // The level's file "LevelNN.txt" in the utility's folder.
    std::filesystem::path GetPath(int id) const;

    // A missing file loads as a level without moves (with a warning); a malformed one throws.
    LevelMoves Load(const std::filesystem::path& path) const;
    LevelMoves Load(int id) const { return Load(GetPath(id)); }
    bool HasFile(const std::filesystem::path& path) const;
    // Atomic, keeping the previous file; false (and an error in the log) when the write failed.
    bool Save(const std::filesystem::path& path, const LevelMoves& level) const;
    bool Save(int id, const LevelMoves& level) const { return Save(GetPath(id), level); }

    static std::string LevelToString(const LevelMoves& level);
    // A move as the files write it: "P" for a pause, else corners and type for each type ("AB1C0").
    static std::string MoveToken(const Move& move);
    // Throws InvalidDataException "Unknown move {0}" for a token that is not a move.
    static LevelMoves LevelFromString(std::string_view levelText);

    static std::string GetLetter(SpawnLocation location);
    static std::string GetEnemyNumber(EnemyType type);
    static std::string GetCoordinates(EnemyType type, SpawnLocation location);

private:
    Engine::FileSystem& m_fileSystem;
    std::optional<std::filesystem::path> m_folder;
};
} // namespace Zarnith
