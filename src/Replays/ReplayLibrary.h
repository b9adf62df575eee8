#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Replays/Replay.h"

namespace Engine
{
class FileSystem;
}

namespace Zarnith
{
// The player's replays in "replays/" of the data folder: the best run of each level and mode and
// the best survival runs, and in "replays/recent/" the last runs whatever they scored. Files are
// written atomically; one that cannot be read is left alone.
class ReplayLibrary
{
public:
    static constexpr const char* kFolderName = "replays";
    static constexpr std::size_t kSurvivalRunsKept = 10;
    static constexpr const char* kRecentFolderName = "recent";
    static constexpr std::size_t kRecentRunsKept = 50;

    struct Entry
    {
        std::filesystem::path path;
        Replay replay;
    };
    // A kept file as a list of them shows it: its replay, or why it does not read.
    struct Listed
    {
        std::filesystem::path path;
        std::optional<Replay> replay;
        std::string problem;
        bool recent = false;
    };

    ReplayLibrary(std::filesystem::path dataFolder, Engine::FileSystem& files);

    // Keeps the run when it is among the best of its board; answers whether it was written.
    bool Keep(const Replay& replay);
    // Keeps the run among the last ones, dropping the oldest beyond kRecentRunsKept; the bests are
    // files of their own and never go with them. Answers whether it was written.
    bool KeepRecent(const Replay& replay);
    // Every replay that reads, best first within a board, boards in name order.
    std::vector<Entry> List() const;
    // The last runs that read, newest first.
    std::vector<Entry> Recent() const;
    // Every kept file: the bests as List orders them, then those of them that do not read, then the
    // recent runs newest first, those that do not read in their places.
    std::vector<Listed> Catalogue() const;
    // Deletes this one kept file; a path that is no replay of this library is refused. Answers
    // whether the file went.
    bool Remove(const std::filesystem::path& file);
    const std::filesystem::path& Folder() const { return m_folder; }
    // The bytes of a kept file as they are, or none when it cannot be read.
    std::optional<std::string> Read(const std::filesystem::path& file) const;

private:
    std::vector<Entry> Board(const std::string& board) const;
    // List(), with the best files that do not read added to `unread` (when given), in their order.
    std::vector<Entry> Bests(std::vector<Listed>* unread) const;
    // The recent files in the order they were kept, oldest first, with their sequence numbers.
    std::vector<std::pair<long, std::filesystem::path>> RecentFiles() const;
    std::vector<std::filesystem::path> BestFiles() const;
    static Listed ReadListed(const std::filesystem::path& file, Engine::FileSystem& fileSystem);
    static std::vector<Entry> Read(const std::vector<std::filesystem::path>& files, Engine::FileSystem& fileSystem,
                                   std::vector<Listed>* unread = nullptr);
    std::filesystem::path PathFor(const Replay& replay) const;
    static bool Better(const Replay& a, const Replay& b);

    std::filesystem::path m_folder;
    Engine::FileSystem& m_files;
};
} // namespace Zarnith
