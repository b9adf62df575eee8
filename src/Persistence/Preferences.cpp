#include "Persistence/Preferences.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"

namespace Zarnith
{
namespace
{
constexpr const char* kAudio = "AUDIO";
constexpr const char* kAudioType = "AUDIO_TYPE";
constexpr const char* kDataConsent = "DATA_CONSENT";
constexpr const char* kTutorialSeen = "TUTORIAL_SEEN";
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
} // namespace Zarnith
