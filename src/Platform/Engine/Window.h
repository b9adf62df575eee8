#pragma once
#include <span>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Event.h"

namespace Engine
{
// Where a window sits on the desktop and how large it is, in the desktop's units.
struct WindowGeometry
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const WindowGeometry&) const = default;
};

// What a platform does for the window service: the window itself.
class IWindowBackend
{
public:
    virtual ~IWindowBackend() = default;
    // Desktop fullscreen on or off; answers whether the window took it.
    virtual bool ApplyFullscreen(bool fullscreen) = 0;
};

// The game's window as scenes see it: fullscreen, focus and windowed geometry. The platform
// reports what the desktop does to the window; without a window (headless, tests) the state is
// kept here alone, so a run without a display behaves as one with a window that obeys at once.
// F11 and Alt+Return toggle fullscreen wherever the game is.
class Window final : public ApplicationService
{
public:
    explicit Window(Application& application);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetBackend(IWindowBackend* backend) { m_backend = backend; }

    bool IsFullscreen() const { return m_fullscreen; }
    // A backend that refuses leaves the state as it was.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!m_fullscreen); }

    bool HasFocus() const { return m_focused; }
    // Raises FocusChanged only when it differs.
    void ReportFocus(bool focused);

    // The last windowed geometry (a fullscreen window keeps the one it will return to).
    const WindowGeometry& Geometry() const { return m_geometry; }
    void ReportGeometry(const WindowGeometry& geometry);

    // Where a window asked for at `wanted` goes so that all of it is on a display: on the display it
    // overlaps most (else the first, centred there), no larger than that display. Without displays
    // it stays as asked.
    static WindowGeometry FitOnDisplays(const WindowGeometry& wanted, std::span<const WindowGeometry> displays);

    Event<bool> FullscreenChanged;
    Event<bool> FocusChanged;
    Event<const WindowGeometry&> GeometryChanged;

private:
    void OnShortcut(KeyCode key);

    InputState& m_input;
    EventToken m_keys;
    IWindowBackend* m_backend = nullptr;
    bool m_fullscreen = false;
    bool m_focused = true;
    WindowGeometry m_geometry;
};
} // namespace Engine
