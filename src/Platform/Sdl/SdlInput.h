#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL_events.h>

#include "Platform/Engine/Application.h"
#include "Platform/Sdl/InputLog.h"
#include "Platform/Sdl/SdlEventClock.h"

struct SDL_Window;
struct _SDL_GameController;

namespace Engine
{
class SdlWindow;

// Turns SDL's events into the frame's input at the start of every frame: each event is dated when
// it is read (Poll(), which the frame loop calls about every millisecond while it waits) by the
// window system's or SDL's own stamp, and reaches the frame at that time. Mouse and touch become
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
    // Reads what SDL has and dates it; the frame takes it at its Input stage. True when it read a
    // press (a button, a key, a finger down; not a key's repeat).
    bool Poll();
    // Polls, then hands everything read since the last frame to the frame's input.
    void PumpEvents();
    // Every press handed to the frame is written there from now on (none: no log).
    void SetLog(InputLog* log) { m_log = log; }
    // The screen size follows the renderer's output, which differs from the window's on HiDPI.
    void RefreshScreenSize();

    static KeyCode TranslateKey(int sdlKeycode);
    static bool IsPress(const SDL_Event& event);
    // The mouse buttons the game knows; others are ignored.
    static std::optional<PointerButton> TranslateButton(int sdlButton);

private:
    Vector2 ToPixels(float windowX, float windowY) const;
    struct DatedEvent
    {
        SDL_Event event;
        std::int64_t monotonicNs;
    };
    // A CLOCK_MONOTONIC instant as unscaled time of the frame loop.
    double GameTimeOf(std::int64_t monotonicNs) const;
    void Handle(const DatedEvent& dated);
    void LogPress(std::int64_t monotonicNs, InputLog::Kind kind);

    void OpenPad(int deviceIndex);
    void ClosePad(int instanceId);

    Application& m_application;
    SDL_Window* m_window;
    SdlWindow& m_windowEvents;
    std::vector<_SDL_GameController*> m_pads;
    SdlEventClock m_clock;
    std::vector<DatedEvent> m_read;
    InputLog* m_log = nullptr;
};
} // namespace Engine
