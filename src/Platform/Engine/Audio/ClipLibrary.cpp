/*
 * Resolves a clip name to a file and hands out the decoded clip, shared through a cache of weak
 * references. Get tries the cache, then Locate, then AudioClipLoader; an entry whose clip has
 * expired is decoded again and refilled. Failures are logged but not remembered, so the next call
 * searches the disk again.
 */
#include "Platform/Engine/Audio/ClipLibrary.h"

#include <algorithm>

#include "Platform/Engine/Audio/AudioClipLoader.h"
#include "Platform/Engine/Paths.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
constexpr const char* kExtensions[] = {".wav", ".ogg"};

// Names are file stems: no separators, no parent references.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}
} // namespace

ClipLibrary::ClipLibrary(Application&) {}

std::vector<fs::path> ClipLibrary::SearchFolders() const
{
    return {Paths::GeneratedFolder() / "Audio", Paths::AssetsFolder() / "Audio"};
}

fs::path ClipLibrary::Locate(std::string_view name) const
{
    if (!IsPlainName(name))
        return {};
    // With an error_code, a file system error counts as not found instead of throwing.
    std::error_code ignored;
    // Folder order outweighs extension order: an .ogg in the first folder wins over a .wav in the
    // second.
    for (const fs::path& folder : SearchFolders())
        for (const char* extension : kExtensions)
            if (fs::path candidate = folder / (std::string(name) + extension); fs::is_regular_file(candidate, ignored))
                return candidate;
    return {};
}

bool ClipLibrary::Exists(std::string_view name) const { return !Locate(name).empty(); }

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name)
{
    auto cached = std::find_if(m_cache.begin(), m_cache.end(), [&](const auto& entry) { return entry.first == name; });
    if (cached != m_cache.end())
        if (std::shared_ptr<const AudioClip> clip = cached->second.lock())
            return clip;

    const fs::path path = Locate(name);
    if (path.empty())
    {
        const std::vector<fs::path> folders = SearchFolders();
        Debug::LogError("Audio clip {0} not found in {1}", name, folders[0].string() + " or " + folders[1].string());
        return nullptr;
    }
    ClipLoadResult result = AudioClipLoader::LoadFile(path);
    if (!result)
    {
        Debug::LogError("{0}", result.error);
        return nullptr;
    }
    // The iterator is still valid, as nothing was added to m_cache since the search.
    if (cached != m_cache.end())
        cached->second = result.clip;
    else
        m_cache.emplace_back(std::string(name), result.clip);
    return result.clip;
}
} // namespace Engine
