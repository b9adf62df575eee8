#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioClip.h"

namespace Engine
{
// Finds clips by name ("ui_button", "menu_a_0"): "<name>.wav" or "<name>.ogg" in
// Paths::GeneratedFolder()/"Audio" (the synthesized sounds), then in Paths::AssetsFolder()/"Audio".
// A clip is decoded once and shared while anyone holds it; the library itself keeps only a weak
// reference so that music nobody plays does not stay in memory.
class ClipLibrary : public ApplicationService
{
public:
    explicit ClipLibrary(Application& application);

    // The clip, or null after logging the error "Audio clip {0} not found in {1}" or the decoder's
    // message for a malformed file. Reads the file on first use: call it while loading, not per frame.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    bool Exists(std::string_view name) const;
    // The folders searched, in order.
    std::vector<std::filesystem::path> SearchFolders() const;

private:
    std::filesystem::path Locate(std::string_view name) const;

    std::vector<std::pair<std::string, std::weak_ptr<const AudioClip>>> m_cache;
};
} // namespace Engine
