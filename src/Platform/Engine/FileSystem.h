#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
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

// A whole file read, or why it was not. A file that exists but cannot be read (EIO, EACCES) is
// Failed, not damaged: whoever reads it must not replace it.
struct ReadResult
{
    enum class Status
    {
        Read,
        Missing,
        TooLarge,
        Failed
    };
    Status status = Status::Read;
    std::string data;
    std::string error; // the file and the cause, for the log

    explicit operator bool() const { return status == Status::Read; }
};

// Files as the game uses them. Writes are atomic: a temporary file in the same folder is written,
// flushed and synced, then renamed over the target, so a crash leaves the old or the new file,
// never a torn one. A failing step leaves the previous file byte-identical.
class FileSystem
{
public:
    using FailureInjector = std::function<bool(WriteStep)>; // true: make this step fail
    using ReadFailureInjector = std::function<int(const std::filesystem::path&)>; // errno to fail with, or 0
    static constexpr int kKeptAsideCopies = 5;
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    virtual ~FileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) const;
    // A file larger than maxBytes is not read into memory: TooLarge.
    virtual ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = kNoLimit) const;
    // The contents, or nothing whatever the reason.
    std::optional<std::string> ReadAll(const std::filesystem::path& path) const;
    // With keepBackup, the previous file is kept as "<name>.bak" before it is replaced; with
    // ownerOnly, the file is readable by its owner only from the moment it exists (a secret).
    virtual WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view data, bool keepBackup = false,
                                    bool ownerOnly = false);
    // Moves a file aside under a name that is not taken yet ("<name>.damaged-N", N above every
    // earlier one) and keeps the newest kKeptAsideCopies of them; returns the new path.
    virtual std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag);
    virtual bool Remove(const std::filesystem::path& path);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);

    // Tests fail chosen steps of every later write through this object.
    void SetFailureInjector(FailureInjector injector) { m_injector = std::move(injector); }
    // Tests fail the reads of chosen files, as a failing disk or a permission would.
    void SetReadFailureInjector(ReadFailureInjector injector) { m_readInjector = std::move(injector); }

    // The process-wide instance used by default.
    static FileSystem& Default();

private:
    bool Fails(WriteStep step) const { return m_injector && m_injector(step); }
    FailureInjector m_injector;
    ReadFailureInjector m_readInjector;
};
} // namespace Engine
