#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
// The steps of an atomic write, in order; a failure injector can fail any of them.
enum class WriteStep
{
    CreateTemporary,
    WriteData,
    Flush,
    SyncFile,
    CloseFile,
    KeepBackup,
    Rename,
    SyncFolder
};

struct WriteResult
{
    bool ok = true;
    std::string error; // what failed, for the log
    explicit operator bool() const { return ok; }
};

// Files as the game uses them. Writes are atomic: a temporary file in the same folder is written,
// flushed and synced, then renamed over the target, so a crash leaves the old or the new file,
// never a torn one. A failing step leaves the previous file byte-identical.
class FileSystem
{
public:
    using FailureInjector = std::function<bool(WriteStep)>; // true: make this step fail

    virtual ~FileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) const;
    virtual std::optional<std::string> ReadAll(const std::filesystem::path& path) const;
    // With keepBackup, the previous file is kept as "<name>.bak" before it is replaced.
    virtual WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view data, bool keepBackup = false);
    // Moves a file aside under a name that is not taken yet ("<name>.damaged-N"); returns the new path.
    virtual std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag);
    virtual bool Remove(const std::filesystem::path& path);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);

    // Tests fail chosen steps of every later write through this object.
    void SetFailureInjector(FailureInjector injector) { m_injector = std::move(injector); }

    // The process-wide instance used by default.
    static FileSystem& Default();

private:
    bool Fails(WriteStep step) const { return m_injector && m_injector(step); }
    FailureInjector m_injector;
};
} // namespace Engine
