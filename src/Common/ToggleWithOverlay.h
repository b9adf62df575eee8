#pragma once
#include <memory>

#include "Platform/Engine/Component.h"

namespace Engine
{
class Sprite;
class UiImage;
} // namespace Engine

namespace Moltrask
{
// A button that shows a two-state setting by an image laid over it (a strike over an icon): the
// overlay is shown while the toggle is active. The button's own press tint and shrink are turned
// off, as the overlay is the feedback.
class ToggleWithOverlay final : public Engine::Component
{
public:
    bool IsActive() const { return m_active; }
    void SetIsActive(bool active);
    void Toggle() { SetIsActive(!m_active); }

    Engine::UiImage* OverlayImage() const { return m_overlayImage; }
    void SetOverlayImage(Engine::UiImage* image);
    void SetOverlaySprite(std::shared_ptr<const Engine::Sprite> sprite);

protected:
    void Awake() override;

private:
    void Apply();

    Engine::UiImage* m_overlayImage = nullptr;
    std::shared_ptr<const Engine::Sprite> m_overlaySprite;
    bool m_active = false;
};
} // namespace Moltrask
