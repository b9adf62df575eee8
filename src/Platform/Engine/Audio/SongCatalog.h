#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/JsonLimits.h"

namespace Engine
{
// One song of the music player: layers are clip names played in sync, layer 0 the base.
struct SongDefinition
{
    std::string name;
    std::vector<std::string> layers;
    bool loop = true;
};

// The songs the music player knows, read from assets/Audio/Songs.json:
//   { "crossFadeTime": 2.0,
//     "songs": [ { "name": "menu_a", "loop": true, "layers": ["menu_a_0", "menu_a_1"] } ] }
struct SongCatalog
{
    static constexpr float kDefaultCrossFadeTime = 2.0f;

    float crossFadeTime = kDefaultCrossFadeTime;
    std::vector<SongDefinition> songs;

    // -1 when no song has that name.
    int Find(std::string_view name) const;

    static std::filesystem::path DefaultPath(); // Paths::AssetsFolder()/"Audio"/"Songs.json"
    // The catalog, or nothing with `error` saying what is wrong (missing file, bad JSON, a song
    // without name or layers, a duplicate name, a negative cross-fade time).
    static constexpr JsonLimits kLimits{1u << 20, 16};
    static std::optional<SongCatalog> Parse(std::string_view json, std::string& error);
    static std::optional<SongCatalog> LoadFile(const std::filesystem::path& path, std::string& error);
};
} // namespace Engine
