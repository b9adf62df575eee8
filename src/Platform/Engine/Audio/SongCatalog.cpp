/*
 * Reads the song list from JSON and finds songs by name. LoadFile fetches the text and hands it to
 * Parse, which checks each entry and gives up at the first mistake, so a caller gets either a
 * complete catalog or none. The index that Find returns is the song's position in the file's
 * array.
 */
#include "Platform/Engine/Audio/SongCatalog.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Engine
{
// Exact, case-sensitive search in order. Parse refuses duplicates, so in a parsed catalog the
// first match is the only one.
int SongCatalog::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (songs[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::filesystem::path SongCatalog::DefaultPath() { return Paths::AssetsFolder() / "Audio" / "Songs.json"; }

std::optional<SongCatalog> SongCatalog::Parse(std::string_view text, std::string& error)
{
    if (const std::string excess = kLimits.Check(text); !excess.empty())
    {
        error = "the text is " + excess;
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad syntax then yields a discarded value, which the
    // next line tests.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    SongCatalog catalog;
    if (const auto time = json.find("crossFadeTime"); time != json.end())
    {
        // The type test must come first, since get throws on a value that is not a number. Zero is
        // allowed, and a missing key keeps the default.
        if (!time->is_number() || !(time->get<double>() >= 0.0) || !std::isfinite(time->get<double>()))
        {
            error = "\"crossFadeTime\" must be a number of seconds >= 0";
            return std::nullopt;
        }
        catalog.crossFadeTime = time->get<float>();
    }
    const auto songs = json.find("songs");
    if (songs == json.end() || !songs->is_array())
    {
        error = "\"songs\" must be an array";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < songs->size(); ++i)
    {
        const nlohmann::json& entry = (*songs)[i];
        const std::string where = "song " + std::to_string(i);
        // The order matters: reading a missing key from a const object with [] is not allowed, so
        // contains has to guard it.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty())
        {
            error = where + " has no name";
            return std::nullopt;
        }
        SongDefinition song;
        song.name = entry["name"].get<std::string>();
        // Searches the songs accepted so far, so the second entry of a pair is the one reported.
        if (catalog.Find(song.name) >= 0)
        {
            error = "song " + song.name + " is defined twice";
            return std::nullopt;
        }
        if (const auto loop = entry.find("loop"); loop != entry.end())
        {
            if (!loop->is_boolean())
            {
                error = "song " + song.name + ": \"loop\" must be true or false";
                return std::nullopt;
            }
            song.loop = loop->get<bool>();
        }
        const auto layers = entry.find("layers");
        if (layers == entry.end() || !layers->is_array() || layers->empty())
        {
            error = "song " + song.name + " has no layers";
            return std::nullopt;
        }
        // Array order becomes the layer number: the first name is layer 0, the base.
        for (const nlohmann::json& layer : *layers)
        {
            if (!layer.is_string() || layer.get<std::string>().empty())
            {
                error = "song " + song.name + ": every layer must be a clip name";
                return std::nullopt;
            }
            song.layers.push_back(layer.get<std::string>());
        }
        catalog.songs.push_back(std::move(song));
    }
    return catalog;
}

std::optional<SongCatalog> SongCatalog::LoadFile(const std::filesystem::path& path, std::string& error)
{
    const std::optional<std::string> text = FileSystem::Default().ReadAll(path);
    if (!text)
    {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::optional<SongCatalog> catalog = Parse(*text, error);
    // Parse knows nothing of the file, so its message gets the path in front here.
    if (!catalog)
        error = path.string() + ": " + error;
    return catalog;
}
} // namespace Engine
