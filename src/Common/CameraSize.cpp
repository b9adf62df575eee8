/*
 * Derives an orthographic camera's size from the width that must stay visible and the current
 * screen proportions. It recomputes on enable and when the units are set; assigning a camera does
 * not resize it by itself.
 */
#include "Common/CameraSize.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace Moltrask
{
void CameraSize::SetHorizontallyVisibleUnits(float units)
{
    m_horizontallyVisibleUnits = units;
    ResizeCamera();
}

int CameraSize::ScreenWidth() const { return Engine::Application::Current().ScreenWidth(); }

int CameraSize::ScreenHeight() const { return Engine::Application::Current().ScreenHeight(); }

void CameraSize::ResizeCamera()
{
    if (!m_camera || ScreenWidth() <= 0) // a zero-width (minimised) screen would give an infinite size
        return;
    // The result is half the visible height: 10 units across a 1000x2000 screen give 10.
    m_camera->SetOrthographicSize(m_horizontallyVisibleUnits * 0.5f * static_cast<float>(ScreenHeight()) /
                                  static_cast<float>(ScreenWidth()));
}
} // namespace Moltrask
