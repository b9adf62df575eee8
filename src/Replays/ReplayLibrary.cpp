/*
 * Keeps replays as files in one folder: the best runs of each board directly in it, and the latest
 * runs, numbered, in a subfolder. The files themselves are the record: each listing goes through
 * the folder and parses what it finds, and ranks come from the claims inside. Keep and KeepRecent
 * each look at what is there, write the new file, and only then remove those that no longer fit,
 * so a failed write costs no older run. A file that cannot be used is logged and skipped, or
 * returned with its problem where the caller asks for it.
 */
#include "Replays/ReplayLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
// Touches no disk: the folders are created when a run is first kept.
ReplayLibrary::ReplayLibrary(std::filesystem::path dataFolder, Engine::FileSystem& files)
    : m_folder(std::move(dataFolder) / kFolderName), m_files(files)
{
}

// A strict order, as std::sort needs: with equal score and date neither run is better. Dates in
// the form described in Replay.h sort as text in order of time.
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

// Turns each failure into a listed entry, so one bad file does not end a listing: the result has
// either a replay or a problem text.
ReplayLibrary::Listed ReplayLibrary::ReadListed(const std::filesystem::path& file, Engine::FileSystem& fileSystem)
{
    Listed listed{file, std::nullopt, {}, false};
    const std::optional<std::string> bytes = fileSystem.ReadAll(file, Replay::kLongestFile);
    if (!bytes)
    {
        listed.problem = "the file cannot be read";
        return listed;
    }
    try
    {
        listed.replay = Replay::Parse(*bytes);
    }
    catch (const ReplayError& problem)
    {
        listed.problem = problem.what();
    }
    return listed;
}

// Keeps the order of `files`. With a null `unread` the files that fail are only logged.
std::vector<ReplayLibrary::Entry> ReplayLibrary::Read(const std::vector<std::filesystem::path>& files,
                                                      Engine::FileSystem& fileSystem, std::vector<Listed>* unread)
{
    std::vector<Entry> entries;
    for (const std::filesystem::path& file : files)
    {
        Listed listed = ReadListed(file, fileSystem);
        if (listed.replay)
            entries.push_back(Entry{file, std::move(*listed.replay)});
        else
        {
            Engine::Debug::LogWarning("The replay {0} is skipped: {1}", file.string(), listed.problem);
            if (unread != nullptr)
                unread->push_back(std::move(listed));
        }
    }
    return entries;
}

std::vector<std::filesystem::path> ReplayLibrary::BestFiles() const
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception. The iterator does not descend, so the recent runs stay out of the bests. Its
    // order is unspecified, hence the sort in Bests.
    for (const auto& file : std::filesystem::directory_iterator(m_folder, error))
        if (file.path().extension() == Replay::kExtension)
            files.push_back(file.path());
    return files;
}

std::vector<ReplayLibrary::Entry> ReplayLibrary::List() const { return Bests(nullptr); }

// Sorted by board, then best first; Keep relies on the second part to find the weakest run. Boards
// compare as text, so "level-10-normal" comes before "level-2-normal".
std::vector<ReplayLibrary::Entry> ReplayLibrary::Bests(std::vector<Listed>* unread) const
{
    std::vector<Entry> entries = Read(BestFiles(), m_files, unread);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const std::string boardA = a.replay.Board();
        const std::string boardB = b.replay.Board();
        if (boardA != boardB)
            return boardA < boardB;
        return Better(a.replay, b.replay);
    });
    return entries;
}

// Gives the raw bytes without parsing them, so the caller has to expect a ReplayError when it
// does.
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
    // Files that cannot be parsed are not in this list, so they take up no room and are not
    // removed below.
    const std::vector<Entry> kept = Board(replay.Board());
    const std::size_t room = replay.mode == GameplayType::Survival ? kSurvivalRunsKept : 1;
    // kept[room - 1] is the last run that still has a place. With room for 3 and 3 kept, the new
    // run must beat kept[2]; a tie in score and date is refused.
    if (kept.size() >= room && !Better(replay, kept[room - 1].replay))
        return false;
    std::error_code error;
    // The error is not looked at here; the result of the write decides.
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

std::vector<std::pair<long, std::filesystem::path>> ReplayLibrary::RecentFiles() const
{
    std::vector<std::pair<long, std::filesystem::path>> files;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(m_folder / kRecentFolderName, error))
    {
        // "000042-<runId>.zreplay": the number orders them, whatever their dates say.
        const std::string name = file.path().filename().string();
        const std::size_t dash = name.find('-');
        if (file.path().extension() != Replay::kExtension || dash == std::string::npos || dash == 0)
            continue;
        char* end = nullptr;
        const long sequence = std::strtol(name.c_str(), &end, 10);
        // The digits must reach right up to the dash, so "12a-" is passed over, as is a number of
        // 0, which strtol also gives when it finds no digits.
        if (end == name.c_str() + dash && sequence > 0)
            files.emplace_back(sequence, file.path());
    }
    // Sorts by number, oldest first. As text, "1000000-" would come before "999999-" once the six
    // padded digits are outgrown.
    std::sort(files.begin(), files.end());
    return files;
}

bool ReplayLibrary::KeepRecent(const Replay& replay)
{
    std::vector<std::pair<long, std::filesystem::path>> kept = RecentFiles();
    // Counts on from the highest number present, so removing old files does not make the order of
    // the others ambiguous.
    const long next = kept.empty() ? 1 : kept.back().first + 1;
    const std::filesystem::path folder = m_folder / kRecentFolderName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / (Engine::Debug::Format("{0:06}-", next) + replay.runId + Replay::kExtension);
    if (const Engine::WriteResult written = m_files.WriteAtomic(file, replay.Encode()); !written)
    {
        Engine::Debug::LogWarning("The replay of this run could not be kept: {0}", written.error);
        return false;
    }
    // The + 1 counts the file just written, which is not in `kept`. With a limit of 20 and 20
    // kept, 0 + 20 < 21 removes the oldest and 1 + 20 < 21 stops. Adding on the left avoids an
    // unsigned subtraction that would wrap while there are few files.
    for (std::size_t i = 0; i + kRecentRunsKept < kept.size() + 1; ++i)
        m_files.Remove(kept[i].second);
    return true;
}

std::vector<ReplayLibrary::Entry> ReplayLibrary::Recent() const
{
    std::vector<std::filesystem::path> files;
    for (const auto& [sequence, file] : RecentFiles())
        files.insert(files.begin(), file);
    return Read(files, m_files);
}

// Readable bests come first, then the bests that failed, then the recent runs from the newest
// back. A recent file that failed keeps its place among them.
std::vector<ReplayLibrary::Listed> ReplayLibrary::Catalogue() const
{
    std::vector<Listed> listed;
    std::vector<Listed> unread;
    for (Entry& entry : Bests(&unread))
        listed.push_back(Listed{std::move(entry.path), std::move(entry.replay), {}, false});
    listed.insert(listed.end(), std::make_move_iterator(unread.begin()), std::make_move_iterator(unread.end()));
    std::vector<std::pair<long, std::filesystem::path>> recent = RecentFiles();
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
    {
        listed.push_back(ReadListed(it->second, m_files));
        listed.back().recent = true;
    }
    return listed;
}

bool ReplayLibrary::Remove(const std::filesystem::path& file)
{
    // Only a replay of this library, named as its lists name them: never a path from elsewhere.
    const std::filesystem::path folder = file.parent_path();
    // The folders are compared as written, not resolved on disk: another spelling of the same
    // folder, such as one with "..", is refused.
    if (file.extension() != Replay::kExtension || (folder != m_folder && folder != m_folder / kRecentFolderName))
        return false;
    return m_files.Remove(file);
}
} // namespace Zarnith
