#include "Platform/Engine/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Platform/Engine/Debug.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
std::string Describe(std::string_view what, const fs::path& path)
{
    return Debug::Format("{0} failed for {1}: {2}", what, path.string(), std::strerror(errno ? errno : EIO));
}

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
    return fs::is_regular_file(path, error);
}

std::optional<std::string> FileSystem::ReadAll(const fs::path& path) const
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad())
        return std::nullopt;
    return contents.str();
}

fs::path FileSystem::BackupPath(const fs::path& path) { return fs::path(path.string() + ".bak"); }

WriteResult FileSystem::WriteAtomic(const fs::path& path, std::string_view data, bool keepBackup)
{
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    errno = 0;

    const int fd = Fails(WriteStep::CreateTemporary) ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return {false, Describe("Creating the temporary file", temporary)};

    auto abandon = [&](std::string_view what) {
        WriteResult result{false, Describe(what, temporary)};
        ::close(fd);
        ::unlink(temporary.c_str());
        return result;
    };

    std::size_t written = 0;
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
    if (Fails(WriteStep::Flush))
        return abandon("Flushing");
    if (Fails(WriteStep::SyncFile) || ::fsync(fd) != 0)
        return abandon("Syncing");
    if (Fails(WriteStep::CloseFile) || ::close(fd) != 0)
    {
        ::unlink(temporary.c_str());
        return {false, Describe("Closing", temporary)};
    }

    if (keepBackup && Exists(path))
    {
        // The backup is replaced atomically too, from a hard link to the current file.
        const fs::path backup = BackupPath(path);
        const fs::path backupTemporary = backup.string() + ".tmp";
        ::unlink(backupTemporary.c_str());
        bool ok = !Fails(WriteStep::KeepBackup);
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
    for (int i = 1; i < 1000; ++i)
    {
        const fs::path target = Debug::Format("{0}.{1}-{2}", path.string(), tag, i);
        std::error_code error;
        if (fs::exists(target, error))
            continue;
        fs::rename(path, target, error);
        if (error)
            return std::nullopt;
        return target;
    }
    return std::nullopt;
}

bool FileSystem::Remove(const fs::path& path)
{
    std::error_code error;
    return fs::remove(path, error);
}

FileSystem& FileSystem::Default()
{
    static FileSystem s_fileSystem;
    return s_fileSystem;
}
} // namespace Engine
