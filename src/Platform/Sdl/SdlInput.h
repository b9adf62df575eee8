#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "Platform/Engine/Application.h"

struct SDL_Window;
struct _SDL_GameController;

namespace Engine
{
class SdlWindow;

// Turns SDL's events into the frame's input at the start of every frame: mouse and touch become
// pointer presses, releases and moves (window pixels), keys become key codes (Escape is the back
// key), pad buttons become the keys they stand for (pads are opened as they are plugged in), a
// closed window quits the application, a resized one updates the screen size, and every window
// event also goes to the window service's SDL side.
class SdlInput final : public IFrameListener
{
public:
    SdlInput(Application& application, SDL_Window* window, SdlWindow& windowEvents);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void OnFrameStage(FrameStage stage) override;
    void PumpEvents();
    // The screen size follows the renderer's output, which differs from the window's on HiDPI.
    void RefreshScreenSize();

    static KeyCode TranslateKey(int sdlKeycode);
    // The mouse buttons the game knows; others are ignored.
    static std::optional<PointerButton> TranslateButton(int sdlButton);

private:
    Vector2 ToPixels(float windowX, float windowY) const;
    // An event's SDL timestamp as unscaled time of the frame loop.
    double GameTimeOf(std::uint32_t timestamp) const;

    void OpenPad(int deviceIndex);
    void ClosePad(int instanceId);

    Application& m_application;
    SDL_Window* m_window;
    SdlWindow& m_windowEvents;
    std::vector<_SDL_GameController*> m_pads;
};
} // namespace Engine
