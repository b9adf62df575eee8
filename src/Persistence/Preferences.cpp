/*
 * Reads and writes the player's settings straight through a preference store, so a getter sees the
 * stored value at each call. Most integer setters go through Change, which tells whether something
 * really changed, and the setters with an event raise it only after the store holds the new value.
 * Volumes, flags and window parts are read through Checked, which can delete a damaged key, so
 * even a getter may modify the store. Offsets have their own pair, Offset and SetOffset, that
 * clamps on reading and refuses on writing.
 */
#include "Persistence/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/Window.h"

namespace Zarnith
{
namespace
{
constexpr const char* kAudio = "AUDIO";
constexpr const char* kAudioType = "AUDIO_TYPE";
constexpr const char* kDataConsent = "DATA_CONSENT";
constexpr const char* kTutorialSeen = "TUTORIAL_SEEN";
constexpr const char* kInputOffset = "INPUT_OFFSET";
constexpr const char* kAudioOffset = "AUDIO_OFFSET";
constexpr const char* kVisualOffset = "VISUAL_OFFSET";
constexpr const char* kMusicVolume = "MUSIC_VOLUME";
constexpr const char* kEffectsVolume = "EFFECTS_VOLUME";
constexpr const char* kReducedMotion = "REDUCED_MOTION";
constexpr const char* kHighContrast = "HIGH_CONTRAST";
constexpr const char* kFullscreen = "FULLSCREEN";
constexpr const char* kCountInAfterPause = "COUNT_IN_AFTER_PAUSE";
constexpr const char* kControls = "CONTROLS";
constexpr const char* kWindowX = "WINDOW_X";
constexpr const char* kWindowY = "WINDOW_Y";
constexpr const char* kWindowWidth = "WINDOW_WIDTH";
constexpr const char* kWindowHeight = "WINDOW_HEIGHT";

// 130 is stored as 100 and -5 as 0.
int ClampedVolume(int percent) { return std::clamp(percent, 0, Preferences::kMaxVolume); }
} // namespace

Engine::PreferenceStore& Preferences::Store()
{
    // A store given to SetStore wins; without one, an application must be current before a
    // preference is used.
    if (s_store != nullptr)
        return *s_store;
    return Engine::Application::Current().GetService<Engine::PreferenceStore>();
}

// The default must be the one the getter uses, because a missing key is compared as if it held it.
// With no MUSIC_VOLUME stored, setting 100 compares 100 with 100, writes nothing and answers
// false, so no event follows.
bool Preferences::Change(const char* key, int defaultValue, int value)
{
    Engine::PreferenceStore& store = Store();
    if (store.GetInt(key, defaultValue) == value)
        return false;
    store.SetInt(key, value);
    return true;
}

std::string Preferences::Controls() { return Store().GetString(kControls); }
void Preferences::SetControls(std::string_view text)
{
    if (Controls() != text)
        Store().SetString(kControls, text);
}

// A missing key means on, and so does any positive integer; unlike Flag, this read drops nothing.
bool Preferences::Audio() { return Store().GetInt(kAudio, 1) > 0; }

void Preferences::SetAudio(bool value)
{
    if (Change(kAudio, 1, value ? 1 : 0))
        AudioToggled.Raise();
}

AudioType Preferences::AudioType() { return static_cast<Zarnith::AudioType>(Store().GetInt(kAudioType, 0)); }

void Preferences::SetAudioType(Zarnith::AudioType value)
{
    if (Change(kAudioType, 0, static_cast<int>(value)))
        AudioTypeToggled.Raise();
}

void Preferences::ToggleAudioType()
{
    // 1 - 0 gives 1 and 1 - 1 gives 0. A flip always differs from what was stored, so Change is
    // not needed.
    Store().SetInt(kAudioType, 1 - Store().GetInt(kAudioType, 0));
    AudioTypeToggled.Raise();
}

// A missing key reads as -1, Unset, which keeps a player who has not answered apart from one who
// declined (0).
DataConsent Preferences::DataConsent() { return static_cast<Zarnith::DataConsent>(Store().GetInt(kDataConsent, -1)); }

void Preferences::SetDataConsent(Zarnith::DataConsent value)
{
    if (Change(kDataConsent, -1, static_cast<int>(value)))
        DataConsentChanged.Raise();
}

bool Preferences::TutorialSeen() { return Store().GetInt(kTutorialSeen, 0) > 0; }

void Preferences::SetTutorialSeen(bool value) { Change(kTutorialSeen, 0, value ? 1 : 0); }

double Preferences::Offset(const char* key)
{
    // A value edited out of range by hand counts at the nearest limit.
    const double stored = Store().GetFloat(key, 0.0f);
    // A stored 0.8 is used as 0.5, while NaN or infinity counts as 0. The finite test comes first
    // because clamp cannot bring NaN into the range. The stored value itself stays as it is.
    return std::isfinite(stored) ? std::clamp(stored, -kOffsetLimit, kOffsetLimit) : 0.0;
}

bool Preferences::SetOffset(const char* key, double seconds)
{
    // Exactly 0.5 is accepted. NaN needs its own test, since comparing it with the limit is false
    // and would let it through.
    if (!std::isfinite(seconds) || std::abs(seconds) > kOffsetLimit)
    {
        Engine::Debug::LogError("{0} must be within +-{1} seconds, refused {2}", key, kOffsetLimit, seconds);
        return false;
    }
    // Unlike Change, this writes and raises the event even when the offset is the same as before.
    // The double is narrowed to float, so 0.1 reads back slightly different.
    Store().SetFloat(key, static_cast<float>(seconds));
    OffsetsChanged.Raise();
    return true;
}

double Preferences::InputOffset() { return Offset(kInputOffset); }
double Preferences::AudioOffset() { return Offset(kAudioOffset); }
bool Preferences::SetInputOffset(double seconds) { return SetOffset(kInputOffset, seconds); }
bool Preferences::SetAudioOffset(double seconds) { return SetOffset(kAudioOffset, seconds); }
double Preferences::VisualOffset() { return Offset(kVisualOffset); }
bool Preferences::SetVisualOffset(double seconds) { return SetOffset(kVisualOffset, seconds); }

int Preferences::MusicVolume() { return Checked(kMusicVolume, 0, kMaxVolume).value_or(kMaxVolume); }
int Preferences::EffectsVolume() { return Checked(kEffectsVolume, 0, kMaxVolume).value_or(kMaxVolume); }

void Preferences::SetMusicVolume(int percent)
{
    // Clamping comes before the comparison, so asking for 130 while 100 is stored changes nothing
    // and raises no event.
    if (Change(kMusicVolume, kMaxVolume, ClampedVolume(percent)))
        VolumeChanged.Raise();
}

void Preferences::SetEffectsVolume(int percent)
{
    if (Change(kEffectsVolume, kMaxVolume, ClampedVolume(percent)))
        VolumeChanged.Raise();
}

bool Preferences::ReducedMotion() { return Flag(kReducedMotion, false); }
bool Preferences::HighContrast() { return Flag(kHighContrast, false); }

void Preferences::SetReducedMotion(bool value)
{
    if (Change(kReducedMotion, 0, value ? 1 : 0))
        LookChanged.Raise();
}

void Preferences::SetHighContrast(bool value)
{
    if (Change(kHighContrast, 0, value ? 1 : 0))
        LookChanged.Raise();
}

std::optional<int> Preferences::Checked(const char* key, int low, int high)
{
    Engine::PreferenceStore& store = Store();
    // A key never stored is normal and gives none without a warning.
    if (!store.HasKey(key))
        return std::nullopt;
    // A key holding a float or a string is as damaged as an integer out of range.
    constexpr int kNotAnInt = std::numeric_limits<int>::min();
    // The fallback lies below every range used here, so it cannot be taken for a real value.
    const int value = store.GetInt(key, kNotAnInt);
    if (value != kNotAnInt && value >= low && value <= high)
        return value;
    Engine::Debug::LogWarning("Preference {0} is damaged (not an integer within {1}..{2}); it is dropped", key, low,
                              high);
    // Deleting the key makes the warning appear once per damaged value. A MUSIC_VOLUME of 150 is
    // logged and dropped, and MusicVolume answers 100; the next read finds no key and stays quiet.
    store.DeleteKey(key);
    return std::nullopt;
}

// Only 0 and 1 are accepted; a stored 2 is dropped as damaged and the default answers.
bool Preferences::Flag(const char* key, bool defaultValue) { return Checked(key, 0, 1).value_or(defaultValue ? 1 : 0) == 1; }

bool Preferences::Fullscreen() { return Flag(kFullscreen, false); }
void Preferences::SetFullscreen(bool value) { Change(kFullscreen, 0, value ? 1 : 0); }
bool Preferences::CountInAfterPause() { return Flag(kCountInAfterPause, false); }
void Preferences::SetCountInAfterPause(bool value) { Change(kCountInAfterPause, 0, value ? 1 : 0); }

Preferences::StoredWindowGeometry Preferences::WindowGeometry()
{
    return {Checked(kWindowX, -kMaxWindowOffset, kMaxWindowOffset), Checked(kWindowY, -kMaxWindowOffset, kMaxWindowOffset),
            Checked(kWindowWidth, kMinWindowSide, kMaxWindowSide), Checked(kWindowHeight, kMinWindowSide, kMaxWindowSide)};
}

void Preferences::SetWindowGeometry(const Engine::WindowGeometry& geometry)
{
    // The limits match those in WindowGeometry, so a part stored here is not dropped as damaged
    // later. A part outside them leaves the earlier stored one: a height of 90, below 120, does
    // not touch WINDOW_HEIGHT.
    const auto keep = [](const char* key, int value, int low, int high) {
        if (value >= low && value <= high)
            Store().SetInt(key, value);
    };
    keep(kWindowX, geometry.x, -kMaxWindowOffset, kMaxWindowOffset);
    keep(kWindowY, geometry.y, -kMaxWindowOffset, kMaxWindowOffset);
    keep(kWindowWidth, geometry.width, kMinWindowSide, kMaxWindowSide);
    keep(kWindowHeight, geometry.height, kMinWindowSide, kMaxWindowSide);
}
} // namespace Zarnith
