/*
 * Reads, replaces and sets aside files through POSIX calls and std::filesystem, reporting file
 * errors in the return value. A write runs straight down WriteAtomic: temporary file, sync,
 * optional backup, rename, folder sync; the target keeps its contents until the rename, so a step
 * that fails earlier only has to delete temporaries. The two injectors are the object's only
 * state: Read asks one before it opens the file, WriteAtomic asks the other at its steps through
 * Fails. Error texts are built from errno, so they must be composed before any cleanup call can
 * change it.
 */
#include "Platform/Engine/FileSystem.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Engine/Debug.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
std::string Describe(std::string_view what, const fs::path& path)
{
    // An errno of 0 means an injected failure with no system error behind it; it is reported as
    // EIO rather than as "Success".
    return Debug::Format("{0} failed for {1}: {2}", what, path.string(), std::strerror(errno ? errno : EIO));
}

// A rename is an entry in the folder, so the folder itself must be synced for the new name to
// survive a power loss. A bare file name has an empty parent path, which stands for the current
// folder.
bool SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

bool FileSystem::Exists(const fs::path& path) const
{
    std::error_code error;
    // The error_code overload does not throw: a directory, a missing file and a path that cannot
    // be examined all give false.
    return fs::is_regular_file(path, error);
}

ReadResult FileSystem::Read(const fs::path& path, std::size_t maxBytes) const
{
    const auto failed = [&path](int error) {
        return ReadResult{ReadResult::Status::Failed, {},
                          Debug::Format("Reading {0} failed: {1}", path.string(), std::strerror(error))};
    };
    // Asked before the open, so a test can fail the read of a file that is not even there.
    if (const int injected = m_readInjector ? m_readInjector(path) : 0)
        return failed(injected);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        // ENOTDIR means that a parent in the path is a plain file, so nothing can exist below it:
        // missing, not failed.
        if (errno == ENOENT || errno == ENOTDIR)
            return {ReadResult::Status::Missing, {}, Debug::Format("{0} does not exist", path.string())};
        return failed(errno);
    }
    // Closes the descriptor on every return below, early or late.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return failed(errno);
    // Opening a directory read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode))
        return failed(EISDIR);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return {ReadResult::Status::TooLarge, {},
                Debug::Format("{0} holds {1} bytes, more than the {2} it may", path.string(), info.st_size, maxBytes)};
    ReadResult result;
    // The size is only a hint that saves regrowth; the loop reads until end of file, so a file
    // that grew since fstat is still read whole, within the limit.
    result.data.reserve(static_cast<std::size_t>(info.st_size));
    char block[1 << 16];
    for (;;)
    {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        if (n == 0)
            break;
        result.data.append(block, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (result.data.size() > maxBytes)
            return {ReadResult::Status::TooLarge, {},
                    Debug::Format("{0} holds more than the {1} bytes it may", path.string(), maxBytes)};
    }
    return result;
}

std::optional<std::string> FileSystem::ReadAll(const fs::path& path) const
{
    ReadResult result = Read(path);
    if (!result)
        return std::nullopt;
    // A member of a local is not moved implicitly on return; without std::move the whole contents
    // would be copied.
    return std::move(result.data);
}

// Appends instead of replacing the extension: "save.dat" gives "save.dat.bak".
fs::path FileSystem::BackupPath(const fs::path& path) { return fs::path(path.string() + ".bak"); }

WriteResult FileSystem::WriteAtomic(const fs::path& path, std::string_view data, bool keepBackup, bool ownerOnly)
{
    // A folder that cannot be created is not reported here: opening the temporary file then fails
    // and names the cause.
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    // The name is fixed for each target, so a leftover is truncated and reused instead of piling
    // up, and two writes to one path must not overlap.
    const fs::path temporary = path.string() + ".tmp";
    // Clears what earlier calls left, so that an injected failure is not described with an
    // unrelated cause.
    errno = 0;

    const mode_t mode = ownerOnly ? 0600 : 0644;
    const int fd = Fails(WriteStep::CreateTemporary) ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return {false, Describe("Creating the temporary file", temporary)};

    // Describes the failure first, because close and unlink may overwrite errno.
    auto abandon = [&](std::string_view what) {
        WriteResult result{false, Describe(what, temporary)};
        ::close(fd);
        ::unlink(temporary.c_str());
        return result;
    };
    // A temporary file left by a crash keeps its old mode through O_TRUNC.
    if (ownerOnly && ::fchmod(fd, mode) != 0)
        return abandon("Restricting");

    std::size_t written = 0;
    // A write may take only part of the data: if 6 of 10 bytes go out, the next round sends 4 from
    // offset 6. Empty data skips the loop and leaves an empty file.
    while (written < data.size())
    {
        if (Fails(WriteStep::WriteData))
        {
            errno = ENOSPC;
            return abandon("Writing");
        }
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return abandon("Writing");
        }
        written += static_cast<std::size_t>(n);
    }
    // The data goes to the descriptor unbuffered, so only the injector can fail this step.
    if (Fails(WriteStep::Flush))
        return abandon("Flushing");
    if (Fails(WriteStep::SyncFile) || ::fsync(fd) != 0)
        return abandon("Syncing");
    if (Fails(WriteStep::CloseFile) || ::close(fd) != 0)
    {
        ::unlink(temporary.c_str());
        return {false, Describe("Closing", temporary)};
    }

    // The first write of a file has nothing to back up. The target stays in place meanwhile; the
    // link is a second name for its contents, which the later rename does not touch.
    if (keepBackup && Exists(path))
    {
        // The backup is replaced atomically too, from a hard link to the current file.
        const fs::path backup = BackupPath(path);
        const fs::path backupTemporary = backup.string() + ".tmp";
        ::unlink(backupTemporary.c_str());
        bool ok = !Fails(WriteStep::KeepBackup);
        // Not every file system has hard links; a copy serves instead.
        if (ok && ::link(path.c_str(), backupTemporary.c_str()) != 0)
        {
            fs::copy_file(path, backupTemporary, fs::copy_options::overwrite_existing, error);
            ok = !error;
        }
        if (ok)
            ok = ::rename(backupTemporary.c_str(), backup.c_str()) == 0;
        if (!ok)
        {
            ::unlink(backupTemporary.c_str());
            ::unlink(temporary.c_str());
            return {false, Describe("Keeping the backup", backup)};
        }
    }

    // A failure here leaves the target untouched, though the backup may already have been
    // replaced.
    if (Fails(WriteStep::Rename) || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        WriteResult result{false, Describe("Renaming", temporary)};
        ::unlink(temporary.c_str());
        return result;
    }
    // The rename is done; a folder that cannot be synced is worth a warning, not a failure.
    if (Fails(WriteStep::SyncFolder) || !SyncFolder(path.parent_path()))
        Debug::LogWarning("{0}", Describe("Syncing the folder", path.parent_path()));
    return {};
}

std::optional<fs::path> FileSystem::MoveAside(const fs::path& path, std::string_view tag)
{
    // Copies are numbered upwards, so the newest has the highest number; the oldest beyond the
    // kept few are removed after the move, never before it.
    const std::string prefix = Debug::Format("{0}.{1}-", path.filename().string(), tag);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::vector<long long> numbers;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string digits = name.substr(prefix.size());
        // Fewer than 18 digits always fit a long long, so stoll cannot overflow; names with other
        // characters after the prefix are ignored.
        if (!digits.empty() && digits.size() < 18 && digits.find_first_not_of("0123456789") == std::string::npos)
            numbers.push_back(std::stoll(digits));
    }
    // One above the highest number found, gaps included: 2, 3 and 6 give 7, and an empty list
    // gives 1.
    long long next = 1;
    for (const long long number : numbers)
        next = std::max(next, number + 1);
    const fs::path target = folder / (prefix + std::to_string(next));
    fs::rename(path, target, error);
    if (error)
        return std::nullopt;
    // With next at 7 and five copies kept, numbers up to 2 go and 3 to 7 stay. A failed removal
    // does not undo the move.
    for (const long long number : numbers)
        if (number <= next - kKeptAsideCopies)
            fs::remove(folder / (prefix + std::to_string(number)), error);
    return target;
}

bool FileSystem::Remove(const fs::path& path)
{
    // False both when there was nothing to remove and when the removal failed.
    std::error_code error;
    return fs::remove(path, error);
}

FileSystem& FileSystem::Default()
{
    static FileSystem s_fileSystem;
    return s_fileSystem;
}
} // namespace Engine
