/*
 * Plays the common button sound whenever the button on the same object is clicked. Initialize
 * subscribes to the click, and OnDestroy takes the subscription back.
 */
#include "Audio/SfxButton.h"
#include "Audio/CommonSfx.h"
#include "Audio/SoundEffect.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"

namespace Zarnith
{
void SfxButton::Initialize(CommonSfx& commonSfx)
{
    m_commonSfx = &commonSfx;
    // A repeated call only swaps the sound source; subscribing again would play the sound twice
    // per click.
    if (m_button)
        return;
    m_button = GetGameObject().GetComponent<Engine::Button>();
    if (!m_button)
    {
        Engine::Debug::LogError("SfxButton on {0} has no button", GetGameObject().Name());
        return;
    }
    m_clickToken = m_button->OnClick.Add(this, &SfxButton::PlayButtonSfx);
}

void SfxButton::PlayButtonSfx()
{
    if (!m_commonSfx || !Preferences::Audio())
        return;
    if (Moltrask::SoundEffect* sound = m_commonSfx->ButtonSfx())
        sound->Play();
}

void SfxButton::OnDestroy()
{
    if (m_button)
        m_button->OnClick.Remove(m_clickToken);
}
} // namespace Zarnith
