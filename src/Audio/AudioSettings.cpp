/*
 * Turns the JSON text of the sound settings into an AudioSettings value and builds scene objects
 * from it. Load reads the file and hands it to Parse, which checks the size and nesting limits,
 * parses the JSON and then walks down through one parse function per kind of object. Each of these
 * passes a "where" path along, so that an error names its place, and Fail ends the parse with an
 * exception, so no half-filled settings are returned. The Populate overloads run afterwards and
 * turn the stored settings into effects through CreateEffect.
 */
#include "Audio/AudioSettings.h"
#include "Audio/SoundEffect.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Scene.h"
#include <algorithm>
#include <nlohmann/json.hpp>

namespace Zarnith
{
namespace
{
using Json = nlohmann::ordered_json;

// Being noreturn, it lets callers go straight on after a failed check, as Member does when it
// dereferences the iterator.
[[noreturn]] void Fail(const std::string& where, std::string_view problem)
{
    throw AudioSettingsError(Engine::Debug::Format("{0}: {1}: {2}", AudioSettings::kFileName, where, problem));
}

// Returns a reference into the given object, so the parsed document must outlive its use.
const Json& Member(const Json& object, const std::string& where, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end())
        Fail(where, Engine::Debug::Format("missing key '{0}'", key));
    return *found;
}

// Turns a misspelt optional key into an error; without this it would silently leave the default in
// place.
void RejectUnknownKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> known)
{
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(where, Engine::Debug::Format("unknown key '{0}'", key));
}

float Number(const Json& object, const std::string& where, const char* key, float min, float max)
{
    const Json& value = Member(object, where, key);
    if (!value.is_number())
        Fail(where + "." + key, "must be a number");
    const double number = value.get<double>();
    // Both bounds are allowed. Written as a negated "inside" test so that a NaN, which fails every
    // comparison, would be rejected too. The check is done in double, before the narrowing to
    // float.
    if (!(number >= min && number <= max))
        Fail(where + "." + key, Engine::Debug::Format("{0} is outside [{1}, {2}]", number, min, max));
    return static_cast<float>(number);
}

Moltrask::ClipVariantSettings ParseClip(const Json& json, const std::string& where)
{
    if (!json.is_object())
        Fail(where, "must be an object");
    // This list has to match the keys read below: one missing here would be refused as unknown
    // even though it is required.
    RejectUnknownKeys(json, where, {"Clip", "MinVolume", "MaxVolume", "MinPitch", "MaxPitch", "HardCap", "Delay"});
    Moltrask::ClipVariantSettings clip;
    const Json& name = Member(json, where, "Clip");
    if (!name.is_string() || name.get<std::string>().empty())
        Fail(where + ".Clip", "must be a clip name");
    clip.Clip = name.get<std::string>();
    clip.MinVolume = Number(json, where, "MinVolume", 0.0f, 4.0f);
    clip.MaxVolume = Number(json, where, "MaxVolume", 0.0f, 4.0f);
    clip.MinPitch = Number(json, where, "MinPitch", 0.05f, 8.0f);
    clip.MaxPitch = Number(json, where, "MaxPitch", 0.05f, 8.0f);
    const Json& cap = Member(json, where, "HardCap");
    if (!cap.is_number_integer())
        Fail(where + ".HardCap", "must be an integer");
    // Negative caps are not an error but become 0: -3 is stored as 0, 5 stays 5.
    clip.HardCap = std::max(cap.get<int>(), 0);
    clip.Delay = Number(json, where, "Delay", 0.0f, 60.0f);
    // Each bound has passed its own range check by now; here the pair is compared. Equal values
    // pass and give a fixed volume or pitch.
    if (clip.MinVolume > clip.MaxVolume)
        Fail(where, "MinVolume is above MaxVolume");
    if (clip.MinPitch > clip.MaxPitch)
        Fail(where, "MinPitch is above MaxPitch");
    return clip;
}

Moltrask::SoundEffectSettings ParseEffect(const Json& json, const std::string& where)
{
    if (!json.is_object())
        Fail(where, "must be an object");
    RejectUnknownKeys(json, where, {"MasterDelay", "Clips"});
    Moltrask::SoundEffectSettings effect;
    // Without the key the effect keeps the default of SoundEffectSettings; a key that is present
    // is still range-checked.
    if (json.contains("MasterDelay"))
        effect.MasterDelay = Number(json, where, "MasterDelay", 0.0f, 60.0f);
    const Json& clips = Member(json, where, "Clips");
    if (!clips.is_array() || clips.empty())
        Fail(where + ".Clips", "must be a non-empty array");
    // The index goes into the path, so a bad pitch in the third clip is reported at a place ending
    // in ".Clips[2].MinPitch".
    for (std::size_t i = 0; i < clips.size(); ++i)
        effect.Clips.push_back(ParseClip(clips[i], Engine::Debug::Format("{0}.Clips[{1}]", where, i)));
    return effect;
}

Moltrask::Playlist ParsePlaylist(const Json& json, const std::string& name)
{
    const std::string where = "Playlists." + name;
    if (!json.is_object())
        Fail(where, "must be an object");
    RejectUnknownKeys(json, where, {"Tracks", "RestartWhenOver"});
    Moltrask::Playlist playlist;
    playlist.Name = name;
    const Json& tracks = Member(json, where, "Tracks");
    // Unlike the clips of an effect, an empty array is accepted here; only the entries themselves
    // must be non-empty strings.
    if (!tracks.is_array())
        Fail(where + ".Tracks", "must be an array of song names");
    for (const Json& track : tracks)
    {
        if (!track.is_string() || track.get<std::string>().empty())
            Fail(where + ".Tracks", "must be an array of song names");
        playlist.Tracks.push_back(track.get<std::string>());
    }
    const Json& restart = Member(json, where, "RestartWhenOver");
    if (!restart.is_boolean())
        Fail(where + ".RestartWhenOver", "must be true or false");
    playlist.RestartWhenOver = restart.get<bool>();
    return playlist;
}

BgmController::Settings ParsePlaylists(const Json& json)
{
    if (!json.is_object())
        Fail("Playlists", "must be an object");
    RejectUnknownKeys(json, "Playlists", {"Credits", "MainMenu", "SkinSelection", "LevelSelection", "Gameplay"});
    BgmController::Settings settings;
    // Ties each key to the field it fills. A new playlist needs an entry here and in the known
    // keys above, or it is either refused or accepted and ignored.
    const std::pair<const char*, Moltrask::Playlist*> slots[] = {
        {"Credits", &settings.CreditsPlaylist},
        {"MainMenu", &settings.MainMenuPlaylist},
        {"SkinSelection", &settings.SkinSelectionPlaylist},
        {"LevelSelection", &settings.LevelSelectionPlaylist},
        {"Gameplay", &settings.GameplayPlaylist}};
    // Playlists left out of the file keep their default-constructed value.
    for (const auto& [name, playlist] : slots)
        if (json.contains(name))
            *playlist = ParsePlaylist(json.at(name), name);
    return settings;
}

DrumSystem::Settings ParseDrum(const Json& json)
{
    if (!json.is_object())
        Fail("Drum", "must be an object");
    RejectUnknownKeys(json, "Drum", {"Anticipation", "Metre"});
    DrumSystem::Settings drum;
    drum.Anticipation = Number(json, "Drum", "Anticipation", 0.0f, 1.0f);
    const Json& metre = Member(json, "Drum", "Metre");
    // The type test must come first: the short circuit keeps get<int> from throwing the library's
    // own exception on a string or object, which would escape as something other than
    // AudioSettingsError.
    if (!metre.is_number_integer() || metre.get<int>() < 1 || metre.get<int>() > 64)
        Fail("Drum.Metre", "must be an integer in [1, 64]");
    drum.Metre = metre.get<int>();
    return drum;
}

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    // A linear search whose position doubles as the array index and enum value; -1 means the name
    // is unknown.
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
} // namespace

AudioSettings AudioSettings::Parse(std::string_view text)
{
    // Runs on the raw text before the parser sees it, so oversized or too deeply nested input
    // costs no document tree.
    if (const std::string excess = kLimits.Check(text); !excess.empty())
        Fail("the file", "is " + excess);
    Json json;
    try
    {
        json = Json::parse(text);
    }
    catch (const Json::exception& error) // syntax, and numbers too large for a double
    {
        // Converts the library's exception, so callers have one error type to catch for bad
        // content.
        Fail("not valid JSON", error.what());
    }
    if (!json.is_object())
        Fail("top level", "must be an object");
    RejectUnknownKeys(json, "top level", {"CommonSfx", "EffectsSet", "Playlists", "Drum"});

    AudioSettings settings;
    const Json& common = Member(json, "top level", "CommonSfx");
    if (!common.is_object())
        Fail("CommonSfx", "must be an object");
    // Records which events were seen, because a default-constructed entry in Common could not be
    // told from a configured one.
    std::array<bool, CommonSfx::kEventCount> present{};
    for (const auto& [key, value] : common.items())
    {
        const int index = IndexOf(CommonSfx::kEventNames, key);
        if (index < 0)
            Fail("CommonSfx", Engine::Debug::Format("unknown event '{0}'", key));
        settings.Common[static_cast<std::size_t>(index)] = ParseEffect(value, "CommonSfx." + key);
        present[static_cast<std::size_t>(index)] = true;
    }
    // All events are required, so a gap is an error that names the first missing one in
    // kEventNames order.
    for (int i = 0; i < CommonSfx::kEventCount; ++i)
        if (!present[static_cast<std::size_t>(i)])
            Fail("CommonSfx", Engine::Debug::Format("missing event '{0}'", CommonSfx::kEventNames[static_cast<std::size_t>(i)]));

    const Json& gameplay = Member(json, "top level", "EffectsSet");
    if (!gameplay.is_object())
        Fail("EffectsSet", "must be an object");
    // No completeness check follows here: a slot that is not in the file stays an empty optional,
    // and Populate skips it.
    for (const auto& [key, value] : gameplay.items())
    {
        const int index = IndexOf(EffectsSet::kSlotNames, key);
        if (index < 0)
            Fail("EffectsSet", Engine::Debug::Format("unknown effect '{0}'", key));
        settings.Gameplay[static_cast<std::size_t>(index)] = ParseEffect(value, "EffectsSet." + key);
    }
    if (json.contains("Playlists"))
        settings.Playlists = ParsePlaylists(json.at("Playlists"));
    if (json.contains("Drum"))
        settings.Drum = ParseDrum(json.at("Drum"));
    return settings;
}

AudioSettings AudioSettings::Load(const std::filesystem::path& path)
{
    const std::optional<std::string> text = Engine::FileSystem().ReadAll(path);
    // An unreadable file gives no text and fails here, while an empty file that can be read goes
    // on to Parse and fails there as invalid JSON.
    if (!text)
        Fail(path.string(), "cannot be read");
    return Parse(*text);
}

std::filesystem::path AudioSettings::DefaultPath() { return Engine::Paths::ResourcesFolder() / kFileName; }

// The audio source is added before the effect, so it is already on the object when Setup runs, and
// the settings are applied last. Without a parent the object is created with no parent transform.
Moltrask::SoundEffect& AudioSettings::CreateEffect(Engine::Scene& scene, Engine::GameObject* parent,
                                                   std::string_view name,
                                                   const Moltrask::SoundEffectSettings& settings,
                                                   const Moltrask::SoundEffectSettings::ClipResolver& resolve)
{
    Engine::GameObject& object = scene.CreateObject(std::string(name), parent ? &parent->GetTransform() : nullptr);
    object.AddComponent<Engine::AudioSource>();
    auto& effect = object.AddComponent<Moltrask::SoundEffect>();
    effect.Setup();
    settings.ApplyTo(effect, resolve);
    return effect;
}

void AudioSettings::Populate(CommonSfx& common, Engine::Scene& scene,
                             const Moltrask::SoundEffectSettings::ClipResolver& resolve) const
{
    for (int i = 0; i < CommonSfx::kEventCount; ++i)
    {
        const auto index = static_cast<std::size_t>(i);
        // The loop index serves as enum value, name index and settings index at once, so
        // kEventNames must keep the order of the Event enum.
        common.SetSoundEffect(static_cast<CommonSfx::Event>(i),
                              &CreateEffect(scene, &common.GetGameObject(), CommonSfx::kEventNames[index],
                                            Common[index], resolve));
    }
}

void AudioSettings::Populate(EffectsSet& set, Engine::Scene& scene,
                             const Moltrask::SoundEffectSettings::ClipResolver& resolve) const
{
    for (int i = 0; i < EffectsSet::kSlotCount; ++i)
    {
        const auto index = static_cast<std::size_t>(i);
        // Objects are created for configured slots only; the others are not touched, so whatever
        // the set holds there remains.
        if (Gameplay[index])
            set.Set(static_cast<EffectsSet::Slot>(i),
                    &CreateEffect(scene, &set.GetGameObject(), EffectsSet::kSlotNames[index], *Gameplay[index], resolve));
    }
}
} // namespace Zarnith
