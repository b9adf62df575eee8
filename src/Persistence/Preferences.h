#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Event.h"

namespace Engine
{
class PreferenceStore;
struct WindowGeometry;
}

namespace Zarnith
{
enum class AudioType : std::int32_t
{
    Sfx = 0,
    Music = 1
};

enum class DataConsent : std::int32_t
{
    Unset = -1,
    Declined = 0,
    Accepted = 1
};

// The player's per-device choices, kept in the engine's preference store and never cached:
// "AUDIO", "AUDIO_TYPE", "DATA_CONSENT", "TUTORIAL_SEEN", "MUSIC_VOLUME", "EFFECTS_VOLUME",
// "REDUCED_MOTION", "HIGH_CONTRAST" (integers), "INPUT_OFFSET", "AUDIO_OFFSET" and "VISUAL_OFFSET"
// (seconds), "FULLSCREEN", "COUNT_IN_AFTER_PAUSE" and the windowed geometry "WINDOW_X",
// "WINDOW_Y", "WINDOW_WIDTH", "WINDOW_HEIGHT" (integers). Setting a value equal to the stored one
// does nothing. A value out of its range (edited by hand, or of a damaged file) is dropped with a
// warning, that key alone, and its default holds.
class Preferences
{
public:
    static bool Audio();
    static void SetAudio(bool value);
    static Zarnith::AudioType AudioType();
    static void SetAudioType(Zarnith::AudioType value);
    // Flips between Sfx and Music and always raises AudioTypeToggled.
    static void ToggleAudioType();
    static Zarnith::DataConsent DataConsent();
    static void SetDataConsent(Zarnith::DataConsent value);
    static bool TutorialSeen();
    static void SetTutorialSeen(bool value);
    // Seconds the player's taps land late (positive) or early; the game takes it off each tap.
    static double InputOffset();
    // Seconds the sound reaches the player late (positive) or early; the game plays it that much sooner.
    static double AudioOffset();
    // Both refuse, with a logged error, an offset outside kOffsetLimit (or not a number).
    static bool SetInputOffset(double seconds);
    static bool SetAudioOffset(double seconds);
    // Seconds the picture reaches the player later (positive) than the sound; the play field draws
    // arrivals that much ahead.
    static double VisualOffset();
    static bool SetVisualOffset(double seconds);
    static constexpr double kOffsetLimit = 0.5;

    // The player's volumes in percent, on top of the audio switch; a value set outside 0..100 is
    // stored at the nearest end.
    static int MusicVolume();
    static void SetMusicVolume(int percent);
    static int EffectsVolume();
    static void SetEffectsVolume(int percent);
    static constexpr int kMaxVolume = 100;
    // No particle bursts and no bright flashes.
    static bool ReducedMotion();
    static void SetReducedMotion(bool value);
    // A palette in which enemies and bonuses also differ by shape and outline.
    static bool HighContrast();
    static void SetHighContrast(bool value);

    static bool Fullscreen();
    static void SetFullscreen(bool value);
    // Whether resuming from a pause the player chose counts three beats in first; off by default.
    static bool CountInAfterPause();
    static void SetCountInAfterPause(bool value);
    // The player's keys for each action as readable text ("CONTROLS"; see ControlBindings); empty
    // when never chosen.
    static std::string Controls();
    static void SetControls(std::string_view text);
    // The remembered windowed geometry, each part on its own: a part that was never stored or was
    // damaged is none.
    struct StoredWindowGeometry
    {
        std::optional<int> x, y, width, height;
    };
    static StoredWindowGeometry WindowGeometry();
    static void SetWindowGeometry(const Engine::WindowGeometry& geometry);
    static constexpr int kMinWindowSide = 120;
    static constexpr int kMaxWindowSide = 16384;
    // Desktops span a few displays; farther than this from the origin is no place a window was.
    static constexpr int kMaxWindowOffset = 65536;

    // The store used; by default the running application's.
    static void SetStore(Engine::PreferenceStore* store) { s_store = store; }

    static inline Moltrask::Event<> AudioToggled;
    static inline Moltrask::Event<> AudioTypeToggled;
    static inline Moltrask::Event<> DataConsentChanged;
    static inline Moltrask::Event<> VolumeChanged;
    // An input, audio or visual offset was set.
    static inline Moltrask::Event<> OffsetsChanged;
    // Reduced motion or high contrast changed.
    static inline Moltrask::Event<> LookChanged;

private:
    static Engine::PreferenceStore& Store();
    // Stores the value and answers true when it differs from the stored one (or its default).
    static bool Change(const char* key, int defaultValue, int value);
    static double Offset(const char* key);
    static bool SetOffset(const char* key, double seconds);
    // The stored integer when it lies within [low, high]; else the key goes, with a warning.
    static std::optional<int> Checked(const char* key, int low, int high);
    static bool Flag(const char* key, bool defaultValue);

    static inline Engine::PreferenceStore* s_store = nullptr;
};
} // namespace Zarnith
