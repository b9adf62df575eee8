#include "Replays/ReplayLibrary.h"

#include <algorithm>
#include <system_error>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
ReplayLibrary::ReplayLibrary(std::filesystem::path dataFolder, Engine::FileSystem& files)
    : m_folder(std::move(dataFolder) / kFolderName), m_files(files)
{
}

bool ReplayLibrary::Better(const Replay& a, const Replay& b)
{
    if (a.claim.score != b.claim.score)
        return a.claim.score > b.claim.score;
    return a.date < b.date; // the earlier of two equal runs keeps its place
}

std::filesystem::path ReplayLibrary::PathFor(const Replay& replay) const
{
    // Survival keeps several runs, each under its own id; a level keeps one file per mode.
    const std::string name = replay.mode == GameplayType::Survival ? "survival-" + replay.runId : replay.Board();
    return m_folder / (name + Replay::kExtension);
}

std::vector<ReplayLibrary::Entry> ReplayLibrary::List() const
{
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(m_folder, error))
    {
        if (file.path().extension() != Replay::kExtension)
            continue;
        const std::optional<std::string> bytes = m_files.ReadAll(file.path(), Replay::kLongestFile);
        if (!bytes)
            continue;
        try
        {
            entries.push_back(Entry{file.path(), Replay::Parse(*bytes)});
        }
        catch (const ReplayError& problem)
        {
            Engine::Debug::LogWarning("The replay {0} is skipped: {1}", file.path().string(), problem.what());
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const std::string boardA = a.replay.Board();
        const std::string boardB = b.replay.Board();
        if (boardA != boardB)
            return boardA < boardB;
        return Better(a.replay, b.replay);
    });
    return entries;
}

std::optional<std::string> ReplayLibrary::Read(const std::filesystem::path& file) const
{
    return m_files.ReadAll(file, Replay::kLongestFile);
}

std::vector<ReplayLibrary::Entry> ReplayLibrary::Board(const std::string& board) const
{
    std::vector<Entry> entries = List();
    std::erase_if(entries, [&board](const Entry& entry) { return entry.replay.Board() != board; });
    return entries;
}

bool ReplayLibrary::Keep(const Replay& replay)
{
    const std::vector<Entry> kept = Board(replay.Board());
    const std::size_t room = replay.mode == GameplayType::Survival ? kSurvivalRunsKept : 1;
    if (kept.size() >= room && !Better(replay, kept[room - 1].replay))
        return false;
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (const Engine::WriteResult written = m_files.WriteAtomic(PathFor(replay), replay.Encode()); !written)
    {
        Engine::Debug::LogWarning("The replay of this run could not be kept: {0}", written.error);
        return false;
    }
    // The runs pushed out of the best; a level's file was just replaced in place.
    if (replay.mode == GameplayType::Survival)
        for (std::size_t i = room - 1; i < kept.size(); ++i)
            m_files.Remove(kept[i].path);
    return true;
}
} // namespace Zarnith
