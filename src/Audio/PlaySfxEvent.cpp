#include "Audio/PlaySfxEvent.h"
#include "Audio/SoundEffect.h"
#include "Gameplay/Core/GameplayState.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
void PlaySfxEvent::Execute()
{
    const bool audible = Preferences::Audio() && (m_isLevel || Preferences::AudioType() == AudioType::Sfx);
    if (audible && m_sfx)
    {
        if (m_sfxIndex < 0)
            m_sfx->Play();
        else
            m_sfx->Play(m_sfxIndex);
    }
    OnExecuted();
}

void PlaySfxEvent::Cancel() { OnCanceled(); }

void PlaySfxEvent::Despawn() { m_pool->Despawn(*this); }

PlaySfxEvent& PlaySfxEvent::Pool::Spawn(float position, Moltrask::SoundEffect& sfx)
{
    PlaySfxEvent& event = TakeItem();
    event.m_pool = this;
    event.m_sfx = &sfx;
    event.m_isLevel = m_state.IsLevel();
    event.m_sfxIndex = -1;
    event.SetPosition(position);
    event.Executed.Clear();
    event.Canceled.Clear();
    return event;
}
} // namespace Zarnith
