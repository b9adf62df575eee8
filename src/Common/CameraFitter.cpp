/*
 * Turns an aspect ratio into a camera viewport centred in the window. The UseResolution overloads
 * form a chain: the enum form looks up a ratio, the width and height form divides, and both end in
 * the float form, which does the fitting. Enabling, a window resize and a changed aspect all enter
 * through the enum form, so a ratio passed straight to another overload lasts only until one of
 * these restores m_aspect.
 */
#include "Common/CameraFitter.h"

#include <limits>
#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace Moltrask
{
void CameraFitter::SetAspect(ScreenAspect aspect)
{
    if (aspect == m_aspect)
        return;
    m_aspect = aspect;
    UseResolution(aspect);
}

void CameraFitter::OnEnable()
{
    Engine::Application::Current().ScreenResized.Add(this, &CameraFitter::OnScreenResized);
    UseResolution(m_aspect);
}

void CameraFitter::OnDisable() { Engine::Application::Current().ScreenResized.Remove(this, &CameraFitter::OnScreenResized); }

Engine::Camera& CameraFitter::GetCamera()
{
    if (!m_camera)
    {
        m_camera = GetGameObject().GetComponent<Engine::Camera>();
        if (!m_camera)
            throw std::logic_error("CameraFitter requires a Camera component on the same object");
    }
    return *m_camera;
}

void CameraFitter::UseResolution(ScreenAspect aspect)
{
    // A negative value wraps to a huge index here, so the single upper-bound test rejects both
    // ends.
    const auto index = static_cast<std::size_t>(aspect);
    if (index >= kAspects.size())
    {
        // A value outside the enumeration (a corrupt scene value) must not read past the table.
        Engine::Debug::LogWarning("Unknown screen aspect {0}", static_cast<std::int32_t>(aspect));
        return;
    }
    UseResolution(kAspects[index]);
}

void CameraFitter::UseResolution(float width, float height)
{
    // One zero side makes the product zero, so a single test covers both sides before the
    // division.
    if (Engine::Mathf::Approximately(width * height, 0.0f))
    {
        Engine::Debug::LogWarning("Invalid resolution {0}x{1}: width and height must not be zero", width, height);
        return;
    }
    UseResolution(width / height);
}

void CameraFitter::UseResolution(float aspect)
{
    // Negated so that NaN, which fails every comparison, is rejected along with zero and negative
    // ratios.
    if (!(aspect > std::numeric_limits<float>::denorm_min()))
    {
        Engine::Debug::LogWarning("Invalid aspect {0}: it must be strictly positive", aspect);
        return;
    }
    Engine::Camera& camera = GetCamera();
    const Engine::Application& application = Engine::Application::Current();
    if (application.ScreenWidth() <= 0 || application.ScreenHeight() <= 0)
        return; // a minimised window has no shape to fit; the next enable fits again
    camera.SetAspect(aspect);
    const float window = static_cast<float>(application.ScreenWidth()) / static_cast<float>(application.ScreenHeight());
    if (aspect <= window)
    {
        // The window is at least as wide as the picture: full height, bars left and right. Aspect
        // 0.5625 in a 1920x1080 window (1.7778) gives width 0.3164 and x 0.3418.
        const float width = aspect / window;
        camera.SetViewportRect({(1.0f - width) * 0.5f, 0.0f, width, 1.0f});
    }
    else
    {
        // The window is too narrow: full width, bars above and below. Aspect 1.5 in a square
        // window gives height 0.6667 and y 0.1667.
        const float height = 1.0f / (aspect / window);
        camera.SetViewportRect({0.0f, (1.0f - height) * 0.5f, 1.0f, height});
    }
}
} // namespace Moltrask
