#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rendering/RenderTypes.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
// An orthographic camera looking down -z at the x/y plane. It draws into its viewport rectangle
// (normalised, origin bottom-left, y up); the rest of the window shows the renderer's bar colour.
// Screen positions are window pixels from the top-left, as input reports them.
class Camera : public Component
{
public:
    // The first enabled camera, or null.
    static Camera* Main();

    // Half the visible height in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width / height of the picture; follows the viewport's pixel shape until set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0.0f; }

    Rect ViewportRect() const { return m_viewport; }
    void SetViewportRect(const Rect& viewport) { m_viewport = viewport; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }
    // Off when something opaque covers the whole viewport anyway (a retained screen): filling it
    // first would cost a full screen of pixels for nothing.
    bool ClearsBackground() const { return m_clearsBackground; }
    void SetClearsBackground(bool clears) { m_clearsBackground = clears; }
    // Cameras draw in increasing depth.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    // The viewport in window pixels (top-left origin) for the current screen size.
    Rect PixelRect() const;
    float PixelsPerUnit() const;

    Vector2 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector2 viewport) const;
    Vector2 ViewportToScreenPoint(Vector2 viewport) const;
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // The map from world x/y to window pixels, for drawing.
    Affine2D WorldToScreenMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographicSize = 5.0f;
    float m_aspect = 0.0f; // 0: from the viewport's pixels
    Rect m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color m_background = Color::FromHex(0x101018);
    bool m_clearsBackground = true;
    float m_depth = 0.0f;
};
} // namespace Engine
