/*
 * Ties the engine's window service to one SDL window in both directions. Fullscreen requests
 * arrive from the service through ApplyFullscreen, while SDL's focus, move and size events go back
 * to it through OnWindowEvent. The service also remembers the last windowed geometry, which is
 * read back on leaving fullscreen.
 */
#include "Platform/Sdl/SdlWindow.h"

#include <SDL.h>

namespace Engine
{
SdlWindow::SdlWindow(Application& application, SDL_Window* window)
    : m_service(application.GetService<Window>()), m_window(window)
{
    m_service.SetBackend(this);
    ReportGeometry();
}

// The service was given a pointer to this object, so it is cleared here; the service must outlive
// the backend.
SdlWindow::~SdlWindow() { m_service.SetBackend(nullptr); }

bool SdlWindow::ApplyFullscreen(bool fullscreen)
{
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    {
        // Not every video driver gives the window its old size and place back by itself.
        if (const WindowGeometry& windowed = m_service.Geometry(); !fullscreen && windowed.width > 0 && windowed.height > 0)
        {
            SDL_SetWindowSize(m_window, windowed.width, windowed.height);
            SDL_SetWindowPosition(m_window, windowed.x, windowed.y);
        }
        return true;
    }
    Debug::LogWarning("Cannot switch fullscreen: {0}", SDL_GetError());
    return false;
}

void SdlWindow::OnWindowEvent(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_service.ReportFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_service.ReportFocus(false);
        break;
    case SDL_WINDOWEVENT_MOVED:
    // SIZE_CHANGED also covers resizes made by code; SDL's RESIZED would miss those.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        ReportGeometry();
        break;
    default:
        break;
    }
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so desktop fullscreen is
// caught by this mask too.
void SdlWindow::ReportGeometry()
{
    // A fullscreen or maximised window covers the desktop; its windowed place is the one to keep.
    if ((SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    WindowGeometry geometry;
    SDL_GetWindowPosition(m_window, &geometry.x, &geometry.y);
    SDL_GetWindowSize(m_window, &geometry.width, &geometry.height);
    m_service.ReportGeometry(geometry);
}
} // namespace Engine
