#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/UI/PointerHandlers.h"

namespace Engine
{
class RectTransform;

// A vertical scroll view: the content moves under the viewport by drag and mouse wheel, never
// past its ends; after a drag it can glide on and slow down.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler
{
public:
    RectTransform* Content() const { return m_content; }
    void SetContent(RectTransform* content) { m_content = content; }
    // The visible window, which clips the content; the scroll view's own rectangle unless set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport);

    // Canvas units moved per wheel notch.
    void SetScrollSensitivity(float unitsPerNotch) { m_scrollSensitivity = unitsPerNotch; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    // Fraction of the speed kept after one second of gliding.
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    float Velocity() const { return m_velocity; }

    // How far the content is scrolled: 0 at its top, 1 at its bottom.
    float VerticalScroll() const;
    // Moves the content back within its ends; the canvas calls it after each layout.
    void ClampContent();

    void OnBeginDrag() override;
    void OnDrag(Vector2 delta) override;
    void OnEndDrag() override;
    void OnScroll(float notches) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // Moves the content up by the given canvas units, clamped; answers the distance moved.
    float MoveContent(float up);
    // The allowed range of upward movement from where the content is now.
    void Range(float& minUp, float& maxUp) const;

    RectTransform* m_content = nullptr;
    RectTransform* m_viewport = nullptr;
    float m_scrollSensitivity = 120.0f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_velocity = 0.0f; // canvas units per second, upward
    float m_lastDragTime = 0.0f;
    bool m_dragging = false;
};
} // namespace Engine
