#include "Persistence/Preferences.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"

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

int ClampedVolume(int percent) { return std::clamp(percent, 0, Preferences::kMaxVolume); }
} // namespace

Engine::PreferenceStore& Preferences::Store()
{
    if (s_store != nullptr)
        return *s_store;
    return Engine::Application::Current().GetService<Engine::PreferenceStore>();
}

bool Preferences::Change(const char* key, int defaultValue, int value)
{
    Engine::PreferenceStore& store = Store();
    if (store.GetInt(key, defaultValue) == value)
        return false;
    store.SetInt(key, value);
    return true;
}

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
    Store().SetInt(kAudioType, 1 - Store().GetInt(kAudioType, 0));
    AudioTypeToggled.Raise();
}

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
    return std::isfinite(stored) ? std::clamp(stored, -kOffsetLimit, kOffsetLimit) : 0.0;
}

bool Preferences::SetOffset(const char* key, double seconds)
{
    if (!std::isfinite(seconds) || std::abs(seconds) > kOffsetLimit)
    {
        Engine::Debug::LogError("{0} must be within +-{1} seconds, refused {2}", key, kOffsetLimit, seconds);
        return false;
    }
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

// A volume edited out of range by hand counts at the nearest end.
int Preferences::MusicVolume() { return ClampedVolume(Store().GetInt(kMusicVolume, kMaxVolume)); }
int Preferences::EffectsVolume() { return ClampedVolume(Store().GetInt(kEffectsVolume, kMaxVolume)); }

void Preferences::SetMusicVolume(int percent)
{
    if (Change(kMusicVolume, kMaxVolume, ClampedVolume(percent)))
        VolumeChanged.Raise();
}

void Preferences::SetEffectsVolume(int percent)
{
    if (Change(kEffectsVolume, kMaxVolume, ClampedVolume(percent)))
        VolumeChanged.Raise();
}

bool Preferences::ReducedMotion() { return Store().GetInt(kReducedMotion, 0) > 0; }
bool Preferences::HighContrast() { return Store().GetInt(kHighContrast, 0) > 0; }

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
} // namespace Zarnith
