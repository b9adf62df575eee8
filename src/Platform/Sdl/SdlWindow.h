#pragma once
#include <optional>

#include "Platform/Engine/Window.h"

struct SDL_Window;
union SDL_Event;

namespace Engine
{
// The window service's SDL side: desktop fullscreen, and what the desktop does to the window
// (focus, moves, resizes) reported back to the service.
class SdlWindow final : public IWindowBackend
{
public:
    SdlWindow(Application& application, SDL_Window* window);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ApplyFullscreen(bool fullscreen) override;
    // A window event from the event pump.
    void OnWindowEvent(const SDL_Event& event);

private:
    void ReportGeometry();

    Window& m_service;
    SDL_Window* m_window;
};
} // namespace Engine
