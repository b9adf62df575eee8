/*
 * Forwards play and stop requests for one chosen sound to CommonSfx, doing nothing until
 * Initialize has supplied it.
 */
#include "Audio/SfxPlayer.h"

namespace Zarnith
{
void SfxPlayer::Play()
{
    if (m_commonSfx)
        m_commonSfx->Play(m_event);
}

void SfxPlayer::Stop()
{
    if (m_commonSfx)
        m_commonSfx->Stop(m_event);
}

void SfxPlayer::OnEnable()
{
    if (m_playOnEnable)
        Play();
}

void SfxPlayer::OnDisable()
{
    if (m_stopOnDisable)
        Stop();
}
} // namespace Zarnith
