#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Levels/LevelFile.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
// The player's own and downloaded levels in "levels/" of the data folder, one file per level named
// after its id (never after its name, which is the player's text): "<id>.zlevel".
class LevelLibrary
{
public:
    static constexpr const char* kFolderName = "levels";
    static constexpr const char* kExtension = ".zlevel";

    struct Entry
    {
        std::string id;
        LevelFile level;
    };

    LevelLibrary(const std::filesystem::path& dataFolder, Engine::FileSystem& files);

    // Every level that reads, by name; a damaged file is skipped with a warning and left as it is.
    std::vector<Entry> List() const;
    std::optional<LevelFile> Find(const std::string& id) const;
    // Written atomically; when the edit changed the level's id, the file of the level it replaces
    // goes once the new one is written.
    Engine::WriteResult Save(const LevelFile& level, const std::optional<std::string>& replacing = std::nullopt);
    bool Remove(const std::string& id);
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path PathOf(const std::string& id) const;

    std::filesystem::path m_folder;
    Engine::FileSystem& m_files;
};
} // namespace Zarnith
