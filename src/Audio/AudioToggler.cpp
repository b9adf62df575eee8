/*
 * Shows the icon of the sound type that is not currently chosen, redrawing it on the
 * AudioTypeToggled event from Start until OnDestroy removes the subscription.
 */
#include "Audio/AudioToggler.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
void AudioToggler::SetIcons(std::shared_ptr<const Engine::Sprite> bgmIcon, std::shared_ptr<const Engine::Sprite> sfxIcon)
{
    m_bgmIcon = std::move(bgmIcon);
    m_sfxIcon = std::move(sfxIcon);
}

bool AudioToggler::IsActive() const { return Preferences::Audio() && GameplayTypeDependent::IsActive(); }

void AudioToggler::Start()
{
    m_toggledToken = Preferences::AudioTypeToggled.Add(this, &AudioToggler::UpdateIcon);
    // Sets the first icon at once, without waiting for the player to toggle anything.
    UpdateIcon();
}

void AudioToggler::OnDestroy() { Preferences::AudioTypeToggled.Remove(m_toggledToken); }

void AudioToggler::UpdateIcon()
{
    if (m_image)
        m_image->SetSprite(Preferences::AudioType() == AudioType::Music ? m_sfxIcon : m_bgmIcon);
}
} // namespace Zarnith
