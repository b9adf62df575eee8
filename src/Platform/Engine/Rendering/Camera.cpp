/*
 * Converts between world, viewport and window coordinates, and registers the camera with the
 * renderer while it is enabled. Point conversions pass through the normalised viewport, where
 * (0.5, 0.5) is the camera's position. The y axis flips only between viewport and window, because
 * window pixels count downwards. Sizes are read from the application on each call, so a resized
 * window takes effect at once.
 */
#include "Platform/Engine/Rendering/Camera.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
Camera* Camera::Main()
{
    Application* application = Application::TryCurrent();
    return application ? application->GetService<Renderer>().MainCamera() : nullptr;
}

void Camera::OnEnable() { Application::Current().GetService<Renderer>().AddCamera(*this); }

void Camera::OnDisable() { Application::Current().GetService<Renderer>().RemoveCamera(*this); }

Rect Camera::PixelRect() const
{
    const Application& application = Application::Current();
    const float width = static_cast<float>(application.ScreenWidth());
    const float height = static_cast<float>(application.ScreenHeight());
    // The top edge comes from the viewport's upper side: with y 0 and height 0.25 in a window 1000
    // pixels high, the rectangle starts at pixel 750.
    return {m_viewport.x * width, (1.0f - m_viewport.y - m_viewport.height) * height, m_viewport.width * width,
            m_viewport.height * height};
}

float Camera::Aspect() const
{
    if (m_aspect > 0.0f)
        return m_aspect;
    const Rect pixels = PixelRect();
    // A viewport without height gives 1, which avoids dividing by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

float Camera::PixelsPerUnit() const { return PixelRect().height / (2.0f * m_orthographicSize); }

Vector2 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = m_orthographicSize;
    const float halfWidth = halfHeight * Aspect();
    // With size 5 and aspect 2 the half width is 10, so a point 10 units right of the centre maps
    // to x = 1.
    return {(world.x - centre.x) / (2.0f * halfWidth) + 0.5f, (world.y - centre.y) / (2.0f * halfHeight) + 0.5f};
}

Vector3 Camera::ViewportToWorldPoint(Vector2 viewport) const
{
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = m_orthographicSize;
    const float halfWidth = halfHeight * Aspect();
    return {centre.x + (viewport.x - 0.5f) * 2.0f * halfWidth, centre.y + (viewport.y - 0.5f) * 2.0f * halfHeight, 0.0f};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + (1.0f - viewport.y) * pixels.height};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const
{
    const Rect pixels = PixelRect();
    // An empty rectangle, as with a window of no size, would divide by zero below.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f)
        return {};
    return {(screen.x - pixels.x) / pixels.width, 1.0f - (screen.y - pixels.y) / pixels.height};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Folds WorldToScreenPoint into one scale and offset, so a change to either must be matched in the
// other. With 1000 x 500 pixels, size 5 and aspect 2, sx is 50 and sy is -50; a camera at (2, 1)
// gets the offset (400, 300), which puts its centre at pixel (500, 250).
Affine2D Camera::WorldToScreenMatrix() const
{
    const Rect pixels = PixelRect();
    const Vector3 centre = GetTransform().Position();
    const float sx = pixels.width / (2.0f * m_orthographicSize * Aspect());
    const float sy = -pixels.height / (2.0f * m_orthographicSize);
    Affine2D matrix;
    matrix.a = sx;
    matrix.d = sy;
    matrix.tx = pixels.x + 0.5f * pixels.width - sx * centre.x;
    matrix.ty = pixels.y + 0.5f * pixels.height - sy * centre.y;
    return matrix;
}
} // namespace Engine
