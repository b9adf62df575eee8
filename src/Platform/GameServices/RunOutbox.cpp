/*
 * Keeps the waiting runs as files named by their ids, so the folder itself is the queue and no
 * list is held in memory. Add writes a replay, Pending lists the ids, Read fetches one replay, and
 * then Sent deletes the file or Refused moves it aside. One mutex covers the file work within a
 * call but not the time between calls, so an id from Pending may be gone when it is read.
 */
#include "Platform/GameServices/RunOutbox.h"

#include <algorithm>
#include <system_error>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
namespace
{
constexpr const char* kExtension = ".run";

// Run ids name files: only the characters an id is made of.
bool IsRunId(const std::string& id)
{
    // Allowing just 0-9 and a-f keeps dots and separators out, so an accepted id names a file
    // directly in the folder. Uppercase hex is refused.
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
} // namespace

RunOutbox::RunOutbox(std::filesystem::path folder, Engine::FileSystem& files) : m_folder(std::move(folder)), m_files(files) {}

std::filesystem::path RunOutbox::PathOf(const std::string& runId) const { return m_folder / (runId + kExtension); }

bool RunOutbox::Add(const std::string& runId, const std::string& replay)
{
    if (!IsRunId(runId))
        return false;
    std::lock_guard lock(m_mutex);
    std::error_code error;
    // The error is not looked at here; the result of the write below decides what Add returns.
    std::filesystem::create_directories(m_folder, error);
    if (const Engine::WriteResult written = m_files.WriteAtomic(PathOf(runId), replay); !written)
    {
        Engine::Debug::LogWarning("The run {0} could not wait for the leaderboard server: {1}", runId, written.error);
        return false;
    }
    return true;
}

std::vector<std::string> RunOutbox::Pending() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
    std::error_code error;
    // With the error code, opening a missing folder gives an empty loop instead of an exception.
    // The "refused" subfolder is not a regular file and is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == kExtension && IsRunId(entry.path().stem().string()))
            files.emplace_back(entry.last_write_time(error), entry.path().stem().string());
    // Pairs compare by time first, then by id, so files with equal times still come in a fixed
    // order.
    std::sort(files.begin(), files.end());
    std::vector<std::string> ids;
    for (auto& file : files)
        ids.push_back(std::move(file.second));
    return ids;
}

std::string RunOutbox::Read(const std::string& runId) const
{
    std::lock_guard lock(m_mutex);
    return m_files.ReadAll(PathOf(runId)).value_or(std::string());
}

void RunOutbox::Sent(const std::string& runId)
{
    std::lock_guard lock(m_mutex);
    m_files.Remove(PathOf(runId));
}

void RunOutbox::Refused(const std::string& runId, const std::string& reason)
{
    std::lock_guard lock(m_mutex);
    const std::filesystem::path refused = m_folder / "refused";
    std::error_code error;
    std::filesystem::create_directories(refused, error);
    // Moving the file out of the folder is what stops Pending from listing the run again.
    std::filesystem::rename(PathOf(runId), refused / (runId + kExtension), error);
    (void)m_files.WriteAtomic(refused / (runId + ".reason"), reason + "\n");
    Engine::Debug::LogWarning("The leaderboard server refused the run {0}: {1}", runId, reason);
}
} // namespace Zarnith
