/*
 * Holds the window's fullscreen, focus and geometry state and announces changes. Each setter or
 * report returns early when nothing changed, and otherwise stores the new value before raising its
 * event, so handlers read the current state. FitOnDisplays stands apart: it changes no state and
 * only computes where a wanted geometry can be shown.
 */
#include "Platform/Engine/Window.h"

#include <algorithm>
#include <cstdint>

namespace Engine
{
Window::Window(Application& application) : m_input(application.GetInput())
{
    m_keys = m_input.ShortcutPressed.Add([this](KeyCode key) { OnShortcut(key); });
}

// The handler captures this, so it must not outlive the window.
Window::~Window() { m_input.ShortcutPressed.Remove(m_keys); }

void Window::OnShortcut(KeyCode key)
{
    const bool alt = m_input.GetKey(KeyCode::LeftAlt) || m_input.GetKey(KeyCode::RightAlt);
    if (key == KeyCode::F11 || (key == KeyCode::Return && alt))
        ToggleFullscreen();
}

void Window::SetFullscreen(bool fullscreen)
{
    if (fullscreen == m_fullscreen)
        return;
    // A refusal leaves the state and the listeners untouched; without a backend the change is
    // simply recorded.
    if (m_backend != nullptr && !m_backend->ApplyFullscreen(fullscreen))
    {
        Debug::LogWarning("The window refused to {0} fullscreen", fullscreen ? "enter" : "leave");
        return;
    }
    m_fullscreen = fullscreen;
    FullscreenChanged.Raise(fullscreen);
}

void Window::ReportFocus(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    FocusChanged.Raise(focused);
}

void Window::ReportGeometry(const WindowGeometry& geometry)
{
    // Geometry reported during fullscreen is dropped, so the stored one stays that of the windowed
    // state.
    if (m_fullscreen || geometry == m_geometry)
        return;
    m_geometry = geometry;
    GeometryChanged.Raise(m_geometry);
}

WindowGeometry Window::FitOnDisplays(const WindowGeometry& wanted, std::span<const WindowGeometry> displays)
{
    if (displays.empty())
        return wanted;
    const auto overlap = [&wanted](const WindowGeometry& display) {
        const std::int64_t width = std::min<std::int64_t>(wanted.x + wanted.width, display.x + display.width) -
                                   std::max(wanted.x, display.x);
        const std::int64_t height = std::min<std::int64_t>(wanted.y + wanted.height, display.y + display.height) -
                                    std::max(wanted.y, display.y);
        return width > 0 && height > 0 ? width * height : std::int64_t{0};
    };
    // Picks the display sharing the largest area with the window; on a tie the earlier one wins.
    const auto best = std::max_element(displays.begin(), displays.end(), [&overlap](const auto& a, const auto& b) {
        return overlap(a) < overlap(b);
    });
    const bool onADisplay = overlap(*best) > 0;
    const WindowGeometry& display = onADisplay ? *best : displays.front();
    WindowGeometry fitted = wanted;
    // The size is fitted before the position because the limits below depend on it. On a display
    // 1920 wide starting at 0, a window 800 wide at x 1500 is moved to 1120.
    fitted.width = std::clamp(wanted.width, 1, std::max(display.width, 1));
    fitted.height = std::clamp(wanted.height, 1, std::max(display.height, 1));
    if (!onADisplay)
    {
        fitted.x = display.x + (display.width - fitted.width) / 2;
        fitted.y = display.y + (display.height - fitted.height) / 2;
    }
    fitted.x = std::clamp(fitted.x, display.x, display.x + display.width - fitted.width);
    fitted.y = std::clamp(fitted.y, display.y, display.y + display.height - fitted.height);
    return fitted;
}
} // namespace Engine
