/*
 * Fills, marks and recycles the buttons of the skins grid. The pool hands each new button its
 * settings and controller while inactive, gives it a skin before it is shown and deactivates it on
 * return. Lock and selection have no fields of their own: they live in the overlay object and the
 * toggle, and are read back from there.
 */
#include "Flow/SkinButton.h"

#include "Common/ImageFitter.h"
#include "Flow/SkinSelectionController.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Progression/Skin.h"

namespace Zarnith
{
void SkinButton::SetSkin(const Zarnith::Skin* skin)
{
    m_skin = skin;
    m_parts.image->SetSprite(skin != nullptr ? skin->Sprite() : nullptr);
    GetGameObject().SetName(skin != nullptr ? Engine::Debug::Format("Skin {0}", skin->Id()) : "Skin ?");
    // Pictures of any shape keep their proportions in the square.
    if (auto* fitter = m_parts.image->GetGameObject().GetComponent<Moltrask::ImageFitter>())
        fitter->Refit();
}

void SkinButton::SetLocked(bool locked) { m_parts.lockOverlay->SetActive(locked); }

bool SkinButton::IsLocked() const { return m_parts.lockOverlay->ActiveSelf(); }

// Activating an already active button plays the animation again, and reduced motion drops the
// burst but not the punch.
void SkinButton::SetActive(bool active, bool skipAnimation)
{
    if (active && !skipAnimation)
    {
        const float punch = m_settings->ButtonScalePunch;
        // A punch still running is ended first, so that two never work on the same scale.
        Engine::Tweens::Kill(&GetTransform(), true);
        Engine::Tweens::PunchScale(GetTransform(), {punch, punch, punch}, m_settings->ButtonSelectionDuration, 10, 1.0f);
        if (m_parts.burst != nullptr && !Preferences::ReducedMotion())
        {
            // Its object plays the burst afresh on each activation.
            m_parts.burst->GetGameObject().SetActive(false);
            m_parts.burst->Clear();
            m_parts.burst->GetGameObject().SetActive(true);
        }
    }
    m_parts.toggle->SetIsOnWithoutNotify(active);
}

bool SkinButton::IsActive() const { return m_parts.toggle->IsOn(); }

void SkinButton::OnClick()
{
    // Locked skins are passed on too; the controller decides between selecting and explaining.
    if (m_skin != nullptr)
        m_controller->SelectSkin(*m_skin);
}

void SkinButton::Pool::OnCreated(SkinButton& button)
{
    button.Initialize(m_settings);
    button.Initialize(m_controller);
    button.GetGameObject().SetActive(false);
}

// Only the skin is replaced here: a reused button keeps its earlier lock and selection until
// SetLocked and SetActive are called.
void SkinButton::Pool::Reinitialize(const Zarnith::Skin* skin, SkinButton& button)
{
    button.SetSkin(skin);
    button.GetGameObject().SetActive(true);
}

void SkinButton::Pool::OnDespawned(SkinButton& button) { button.GetGameObject().SetActive(false); }
} // namespace Zarnith
