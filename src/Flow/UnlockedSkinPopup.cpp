/*
 * Fills the popup with a skin's picture and text, and adds a sound and a particle burst when it
 * shows. SetSkin comes before the show; the burst runs until the popup has hidden.
 */
#include "Flow/UnlockedSkinPopup.h"

#include "Audio/CommonSfx.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Progression/Skin.h"

namespace Zarnith
{
void UnlockedSkinPopup::SetSkin(const Zarnith::Skin& skin)
{
    // Only the address is kept, so the skin must outlive its use through Skin().
    m_skin = &skin;
    m_image.SetSprite(skin.Sprite());
    m_description.SetText(skin.Description());
}

void UnlockedSkinPopup::BeforeShowing()
{
    if (m_sfxSet != nullptr)
        m_sfxSet->Play(CommonSfx::Event::SkinClaimed);
    if (m_burst != nullptr && !Preferences::ReducedMotion())
    {
        // Switching off and clearing the old particles first lets the burst start afresh even if
        // it was still active.
        m_burst->SetActive(false);
        if (auto* particles = m_burst->GetComponent<Engine::ParticleSystem>())
            particles->Clear();
        m_burst->SetActive(true);
    }
}

void UnlockedSkinPopup::AfterHiding()
{
    if (m_burst != nullptr)
        m_burst->SetActive(false);
}
} // namespace Zarnith
