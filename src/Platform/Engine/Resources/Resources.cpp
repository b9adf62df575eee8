/*
 * Turns a resource name into file contents by trying known extensions inside the resources folder.
 * Both loaders go through Read, which turns away names that do not fit, then probes one extension
 * after another and returns the first file it can read. A name that matches no file gives an empty
 * result without a log entry.
 */
#include "Platform/Engine/Resources/Resources.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
// Names stay inside the resources folder.
bool IsSafeName(std::string_view name)
{
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    const fs::path path{std::string(name)};
    // On Windows a name such as "C:x" is not absolute yet has a root name, and joining it to the
    // folder could discard the folder.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    for (const fs::path& part : path)
        if (part == ".." || part == ".")
            return false;
    return true;
}
} // namespace

fs::path Resources::Folder() { return Paths::ResourcesFolder(); }

std::optional<std::string> Resources::LoadText(std::string_view name) { return Read(name, false); }

std::optional<std::vector<std::uint8_t>> Resources::LoadBinary(std::string_view name)
{
    std::optional<std::string> bytes = Read(name, true);
    if (!bytes)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> Resources::Read(std::string_view name, bool binary)
{
    if (!IsSafeName(name))
    {
        Debug::LogError("Resources: '{0}' is not a resource name", name);
        return std::nullopt;
    }
    const fs::path folder = Folder();
    auto tryExtension = [&](std::string_view extension) -> std::optional<std::string> {
        // The extension is appended, not substituted: "a.b" becomes "a.b.txt".
        const fs::path path = folder / (std::string(name) + std::string(extension));
        if (!FileSystem::Default().Exists(path))
            return std::nullopt;
        // An existing file that cannot be read is logged, and Read then goes on to the next
        // extension.
        std::optional<std::string> contents = FileSystem::Default().ReadAll(path);
        if (!contents)
            Debug::LogError("Resources: cannot read {0}", path.string());
        return contents;
    };
    if (binary)
        if (auto contents = tryExtension(kBinaryExtension))
            return contents;
    for (std::string_view extension : kTextExtensions)
        if (auto contents = tryExtension(extension))
            return contents;
    return std::nullopt;
}
} // namespace Engine
