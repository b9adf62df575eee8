#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace Engine
{
class FileSystem;
}

namespace Zarnith
{
// Runs waiting to reach the leaderboard server, one file per run id in the data folder, so none
// is lost while offline or when the game ends, and none is sent twice under two ids (the server
// answers a run id it has with the stored entry). A run the server refuses for good is kept aside
// in "refused/" with the reason. Thread-safe.
class RunOutbox
{
public:
    static constexpr const char* kFolderName = "outbox";

    RunOutbox(std::filesystem::path folder, Engine::FileSystem& files);

    // False when the file could not be written (the reason is logged).
    bool Add(const std::string& runId, const std::string& replay);
    // Run ids oldest first.
    std::vector<std::string> Pending() const;
    std::string Read(const std::string& runId) const;
    void Sent(const std::string& runId);
    void Refused(const std::string& runId, const std::string& reason);
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path PathOf(const std::string& runId) const;

    std::filesystem::path m_folder;
    Engine::FileSystem& m_files;
    mutable std::mutex m_mutex;
};
} // namespace Zarnith
