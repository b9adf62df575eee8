#pragma once
#include "Platform/Engine/JsonLimits.h"
#include "Audio/BgmController.h"
#include "Audio/CommonSfx.h"
#include "Audio/DrumSystem.h"
#include "Audio/EffectsSet.h"
#include "Audio/SoundEffectSettings.h"
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Engine
{
class GameObject;
class Scene;
} // namespace Engine

namespace Zarnith
{
class AudioSettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The designer's sound effects, read from Resources/AudioSettings.json:
//   { "CommonSfx":  { "<event>": EFFECT, ... every one of the nine events },
//     "EffectsSet": { "<slot>": EFFECT, ... any of the gameplay slots },
//     "Playlists":  { "Credits" | "MainMenu" | "SkinSelection" | "LevelSelection" | "Gameplay":
//                     { "Tracks": [ "<song>", ... ], "RestartWhenOver": bool } } (optional, each one too),
//     "Drum":       { "Anticipation": seconds, "Metre": beats per bar } (optional) }
//   EFFECT = { "MasterDelay": seconds (optional), "Clips": [ CLIP, ... ] }
//   CLIP   = { "Clip": "<name>", "MinVolume", "MaxVolume", "MinPitch", "MaxPitch", "HardCap", "Delay" }
// Every key of a clip is required; an unknown key, a wrong type or a value out of range is an
// error naming the place.
class AudioSettings
{
public:
    static constexpr std::string_view kFileName = "AudioSettings.json";

    std::array<Moltrask::SoundEffectSettings, CommonSfx::kEventCount> Common;
    std::array<std::optional<Moltrask::SoundEffectSettings>, EffectsSet::kSlotCount> Gameplay;
    BgmController::Settings Playlists;
    DrumSystem::Settings Drum;

    // Throws AudioSettingsError.
    static constexpr Engine::JsonLimits kLimits{1u << 20, 32};
    static AudioSettings Parse(std::string_view json);
    static AudioSettings Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();

    // An object "name" under the parent carrying an audio source and the configured effect.
    static Moltrask::SoundEffect& CreateEffect(Engine::Scene& scene, Engine::GameObject* parent, std::string_view name,
                                               const Moltrask::SoundEffectSettings& settings,
                                               const Moltrask::SoundEffectSettings::ClipResolver& resolve);
    // Fills the common effects with objects under the component's own object.
    void Populate(CommonSfx& common, Engine::Scene& scene,
                  const Moltrask::SoundEffectSettings::ClipResolver& resolve) const;
    // Fills the set's configured slots with objects under the set's own object.
    void Populate(EffectsSet& set, Engine::Scene& scene,
                  const Moltrask::SoundEffectSettings::ClipResolver& resolve) const;
};
} // namespace Zarnith
