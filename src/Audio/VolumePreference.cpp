/*
 * Copies the volume preferences to the mixer buses, once at construction and again on each change
 * event.
 */
#include "Audio/VolumePreference.h"

#include <algorithm>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/Mixer.h"

namespace Zarnith
{
VolumePreference::VolumePreference(Engine::Mixer& mixer) : m_mixer(mixer)
{
    m_token = Preferences::VolumeChanged.Add(this, &VolumePreference::Apply);
    Apply();
}

VolumePreference::~VolumePreference() { Preferences::VolumeChanged.Remove(m_token); }

float VolumePreference::GainOf(int percent)
{
    // Clamping comes before squaring, since a negative share would square to an audible gain. Half
    // of the maximum gives 0.5 * 0.5 = 0.25.
    const float share = static_cast<float>(std::clamp(percent, 0, Preferences::kMaxVolume)) /
                        static_cast<float>(Preferences::kMaxVolume);
    return share * share;
}

void VolumePreference::Apply()
{
    m_mixer.SetBusVolume(Engine::AudioBus::Music, GainOf(Preferences::MusicVolume()));
    m_mixer.SetBusVolume(Engine::AudioBus::Effects, GainOf(Preferences::EffectsVolume()));
}
} // namespace Zarnith
