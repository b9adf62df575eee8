/*
 * Subscribes to the window's two change events in Awake and writes each new value straight to
 * Preferences. The tokens are kept because OnDestroy needs them to remove these lambdas.
 */
#include "Scenes/Game/WindowPreferenceKeeper.h"

#include "Persistence/Preferences.h"
#include "Platform/Engine/Window.h"

namespace Zarnith
{
void WindowPreferenceKeeper::Awake()
{
    m_window = &Engine::Application::Current().GetService<Engine::Window>();
    m_fullscreen = m_window->FullscreenChanged.Add([](bool fullscreen) { Preferences::SetFullscreen(fullscreen); });
    m_geometry = m_window->GeometryChanged.Add(
        [](const Engine::WindowGeometry& geometry) { Preferences::SetWindowGeometry(geometry); });
}

void WindowPreferenceKeeper::OnDestroy()
{
    // Still null if Awake has not run.
    if (m_window == nullptr)
        return;
    m_window->FullscreenChanged.Remove(m_fullscreen);
    m_window->GeometryChanged.Remove(m_geometry);
}
} // namespace Zarnith
