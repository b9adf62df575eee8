/*
 * Mirrors a flag and a sprite onto an overlay image. Each setter stores its value and calls Apply,
 * as Awake does, so the image, sprite and state may be set in any order.
 */
#include "Common/ToggleWithOverlay.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Moltrask
{
void ToggleWithOverlay::Awake()
{
    if (Engine::Button* button = GetGameObject().GetComponent<Engine::Button>())
    {
        button->SetTints(Engine::Color::White(), Engine::Color::White(), button->DisabledTint());
        button->SetPressedScale(1.0f);
    }
    Apply();
}

void ToggleWithOverlay::SetIsActive(bool active)
{
    m_active = active;
    Apply();
}

void ToggleWithOverlay::SetOverlayImage(Engine::UiImage* image)
{
    m_overlayImage = image;
    Apply();
}

void ToggleWithOverlay::SetOverlaySprite(std::shared_ptr<const Engine::Sprite> sprite)
{
    m_overlaySprite = std::move(sprite);
    Apply();
}

void ToggleWithOverlay::Apply()
{
    if (m_overlayImage == nullptr)
        return;
    // A null sprite leaves the image's present picture in place; it does not clear it.
    if (m_overlaySprite)
        m_overlayImage->SetSprite(m_overlaySprite);
    m_overlayImage->SetEnabled(m_active);
}
} // namespace Moltrask
