/*
 * Finds an interface sound by its event in a fixed table and plays it through the audio manager,
 * passing along the ducked music volume. Initialize must supply the manager first; until then Play
 * does nothing.
 */
#include "Audio/CommonSfx.h"
#include "Audio/AudioManager.h"
#include "Audio/SoundEffect.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
void CommonSfx::Play(Event event)
{
    if (!Preferences::Audio() || !m_audioManager)
        return;
    if (Moltrask::SoundEffect* effect = GetSoundEffect(event))
        m_audioManager->PlaySfx(*effect, kDuckedMusicVolume);
}

void CommonSfx::Stop(Event event)
{
    if (!Preferences::Audio())
        return;
    if (Moltrask::SoundEffect* effect = GetSoundEffect(event))
        effect->Stop();
}

Moltrask::SoundEffect* CommonSfx::GetSoundEffect(Event event) const
{
    const int index = static_cast<int>(event);
    // The value indexes the array directly, so it is checked first: -1 and 9 both give null.
    return index >= 0 && index < kEventCount ? m_effects[static_cast<std::size_t>(index)] : nullptr;
}

void CommonSfx::SetSoundEffect(Event event, Moltrask::SoundEffect* effect)
{
    const int index = static_cast<int>(event);
    if (index >= 0 && index < kEventCount)
        m_effects[static_cast<std::size_t>(index)] = effect;
}
} // namespace Zarnith
