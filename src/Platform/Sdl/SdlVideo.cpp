/*
 * Starts SDL video, opens the window and creates its renderer, or throws with whatever was started
 * undone. The order matters: hints come before the SDL calls that read them, the display query in
 * Placement needs video running, and the renderer needs the window. An accelerated renderer falls
 * back to a software one unless a driver was asked for by name. The destructor takes everything
 * down in reverse.
 */
#include "Platform/Sdl/SdlVideo.h"

#include <SDL.h>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Window.h"

namespace Engine
{
// Looks only at the environment, so it can be called before SDL starts. A variable set to an empty
// string counts as unset, and naming a video driver is enough even without a display server.
bool SdlVideo::HasDisplay()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

SdlVideo::SdlVideo(const SdlVideoOptions& options)
{
    if (options.offscreen)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The picture stays in plain memory: no GL context behind the window's surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Touch is handled as touch; SDL must not also fake mouse presses from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Looked up before SDL starts, so an unknown name throws with nothing to clean up.
    const int driver = options.renderDriver.empty() ? -1 : RenderDriverIndex(options.renderDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());

    const WindowGeometry placement = Placement(options);
    m_window = SDL_CreateWindow(options.title.c_str(), placement.x, placement.y, placement.width, placement.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
    {
        // Copied first, because the cleanup calls may replace SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    // Offscreen there is nothing to wait for; a real display paces frames with vsync when it can.
    const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
                           SDL_strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0;
    const Uint32 vsync = options.vsync && !offscreen ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u;
    // SDL turns batching off for a renderer asked for by name; the frame is one batch, carried
    // out when it is presented, whichever renderer draws it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A named driver is used or the constructor fails. Offscreen creates nothing here, so the
    // software fallback below makes the renderer.
    if (!options.renderDriver.empty())
        m_renderer = SDL_CreateRenderer(m_window, driver, vsync);
    else if (offscreen)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Taken before the fallback, which is created without the vsync flag and so leaves this false.
    m_vsync = m_renderer && vsync != 0;
    if (!m_renderer && options.renderDriver.empty())
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer)
    {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot create a renderer: " + reason);
    }
    // SdlRenderBackend::Render assumes this mode at the start of a frame and only sets it on a
    // change.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

WindowGeometry SdlVideo::Placement(const SdlVideoOptions& options)
{
    // Both coordinates are needed; one alone is ignored and the window is centred.
    const bool placed = options.x && options.y;
    const WindowGeometry asked{placed ? *options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED),
                               placed ? *options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED), options.width,
                               options.height};
    std::vector<WindowGeometry> displays;
    // With keepOnDisplay off the loop never runs, and the request goes back unchanged. Displays
    // that report no usable area are skipped.
    for (int i = 0; options.keepOnDisplay && i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect bounds{}; SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    if (displays.empty())
        return asked;
    WindowGeometry wanted = asked;
    if (!placed) // centred on the first display, as SDL would do
    {
        // SDL's centring value is a marker, not a position, so real coordinates must replace it
        // before fitting. A 1280 wide window on a display at x 0, 1920 wide, gets x = 0 + 640 / 2
        // = 320.
        wanted.x = displays.front().x + (displays.front().width - wanted.width) / 2;
        wanted.y = displays.front().y + (displays.front().height - wanted.height) / 2;
    }
    return Window::FitOnDisplays(wanted, displays);
}

// The result is the index SDL_CreateRenderer expects. The name must match exactly, including case.
int SdlVideo::RenderDriverIndex(const std::string& name)
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
    {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name)
            return i;
    }
    throw std::runtime_error("No 2D renderer named \"" + name + "\"");
}

SdlVideo::~SdlVideo()
{
    // The renderer belongs to the window, and both need the video subsystem, so it is stopped
    // last.
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlVideo::DriverName() const
{
    // SDL gives null while no video driver is running, which must not reach std::string.
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

std::string SdlVideo::RendererName() const
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name ? info.name : "";
}
} // namespace Engine
