#pragma once
#include "Platform/Engine/Component.h"
#include <array>
#include <cstdint>
#include <string_view>

namespace Moltrask
{
class AudioManager;
class SoundEffect;
} // namespace Moltrask

namespace Zarnith
{
// The interface sounds of the whole game, one effect per event, each ducking the music.
class CommonSfx : public Engine::Component
{
public:
    enum class Event : std::int32_t
    {
        ButtonSfx = 0,
        SkinSelection = 1,
        PopupOpening = 2,
        PopupClosing = 3,
        LevelStart = 4,
        SurvivalStart = 5,
        SkinUnlocked = 6,
        SkinOutlined = 7,
        SkinClaimed = 8
    };
    static constexpr int kEventCount = 9;
    static constexpr std::array<std::string_view, kEventCount> kEventNames = {
        "ButtonSfx", "SkinSelection", "PopupOpening", "PopupClosing", "LevelStart",
        "SurvivalStart", "SkinUnlocked", "SkinOutlined", "SkinClaimed"};
    static constexpr float kDuckedMusicVolume = 0.2f;

    void Initialize(Moltrask::AudioManager& audioManager) { m_audioManager = &audioManager; }

    void Play(Event event);
    void Stop(Event event);
    // Null for a value outside the table or an effect that is not set.
    Moltrask::SoundEffect* GetSoundEffect(Event event) const;
    void SetSoundEffect(Event event, Moltrask::SoundEffect* effect);

    Moltrask::SoundEffect* ButtonSfx() const { return GetSoundEffect(Event::ButtonSfx); }

private:
    Moltrask::AudioManager* m_audioManager = nullptr;
    std::array<Moltrask::SoundEffect*, kEventCount> m_effects{};
};
} // namespace Zarnith
