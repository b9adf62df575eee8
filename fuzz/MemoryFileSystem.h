/*
 * Implements the engine's file system over a single map from path text to contents, which all the
 * methods share. Paths are not normalised, so a/b and a/./b name two different files.
 */
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/FileSystem.h"

namespace FuzzSupport
{
// Files kept in memory, so that a fuzz run never touches the disk.
class MemoryFileSystem : public Engine::FileSystem
{
public:
    bool Exists(const std::filesystem::path& path) const override { return m_files.contains(path.string()); }
    Engine::ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes) const override
    {
        const auto found = m_files.find(path.string());
        if (found == m_files.end())
            return {Engine::ReadResult::Status::Missing, {}, path.string() + " does not exist"};
        // A file of exactly maxBytes is still read; a longer one is refused whole, not cut short.
        if (found->second.size() > maxBytes)
            return {Engine::ReadResult::Status::TooLarge, {}, path.string() + " is too large"};
        return {Engine::ReadResult::Status::Read, found->second, {}};
    }
    // Replaces any earlier contents; the two unnamed flags have no effect here.
    Engine::WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view data, bool = false, bool = false) override
    {
        m_files[path.string()] = std::string(data);
        return {};
    }
    std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag) override
    {
        const auto found = m_files.find(path.string());
        if (found == m_files.end())
            return std::nullopt;
        const std::string aside = path.string() + "." + std::string(tag);
        // Inserting into a std::map keeps found valid, so the contents are copied before the old
        // key goes. With the tag bad, a.json becomes a.json.bad, overwriting a file already there.
        m_files[aside] = found->second;
        m_files.erase(path.string());
        return aside;
    }

    bool Remove(const std::filesystem::path& path) override { return m_files.erase(path.string()) > 0; }

private:
    std::map<std::string, std::string> m_files;
};
} // namespace FuzzSupport
