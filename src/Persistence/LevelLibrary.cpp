/*
 * Turns a folder of level files into a list of parsed levels and saves, finds and removes single
 * ones by id. Ids given by a caller are checked with LevelFile::IsId before PathOf builds a path
 * from them, so other text names no file here. Nothing is cached: List and Find read the disk on
 * each call and parse what they get.
 */
#include "Persistence/LevelLibrary.h"

#include <algorithm>
#include <system_error>

#include "Platform/Engine/Debug.h"

namespace Zarnith
{
LevelLibrary::LevelLibrary(const std::filesystem::path& dataFolder, Engine::FileSystem& files)
    : m_folder(dataFolder / kFolderName), m_files(files)
{
}

std::filesystem::path LevelLibrary::PathOf(const std::string& id) const
{
    if (!LevelFile::IsId(id))
        throw std::invalid_argument("not a level id: " + id.substr(0, 40));
    return m_folder / (id + kExtension);
}

std::vector<LevelLibrary::Entry> LevelLibrary::List() const
{
    std::vector<Entry> entries;
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty walk instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(m_folder, error))
    {
        if (file.path().extension() != kExtension)
            continue;
        const Engine::ReadResult read = m_files.Read(file.path(), LevelFile::kMostBytes);
        if (read.status != Engine::ReadResult::Status::Read)
            continue;
        try
        {
            LevelFile level = LevelFile::Parse(read.data);
            // Taken before the level is moved into the entry.
            std::string id = level.Id();
            entries.push_back(Entry{std::move(id), std::move(level)});
        }
        catch (const LevelFileError& problem)
        {
            Engine::Debug::LogWarning("The level {0} is skipped: {1}", file.path().string(), problem.what());
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Equal names fall back to the id, since directory order is unspecified.
        return a.level.name != b.level.name ? a.level.name < b.level.name : a.id < b.id;
    });
    return entries;
}

std::optional<LevelFile> LevelLibrary::Find(const std::string& id) const
{
    if (!LevelFile::IsId(id))
        return std::nullopt;
    const Engine::ReadResult read = m_files.Read(PathOf(id), LevelFile::kMostBytes);
    if (read.status != Engine::ReadResult::Status::Read)
        return std::nullopt;
    try
    {
        return LevelFile::Parse(read.data);
    }
    catch (const LevelFileError&)
    {
        return std::nullopt;
    }
}

Engine::WriteResult LevelLibrary::Save(const LevelFile& level, const std::optional<std::string>& replacing)
{
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::string id = level.Id();
    const Engine::WriteResult written = m_files.WriteAtomic(PathOf(id), level.Write());
    // Removing under an unchanged id would delete the file just written.
    if (written && replacing && *replacing != id && LevelFile::IsId(*replacing))
        m_files.Remove(PathOf(*replacing));
    return written;
}

bool LevelLibrary::Remove(const std::string& id) { return LevelFile::IsId(id) && m_files.Remove(PathOf(id)); }
} // namespace Zarnith
