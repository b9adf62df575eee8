#include "Platform/Sdl/SdlVideo.h"

#include <SDL.h>
#include <cstdlib>
#include <stdexcept>

namespace Engine
{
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
    const int driver = options.renderDriver.empty() ? -1 : RenderDriverIndex(options.renderDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());

    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
    {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    // Offscreen there is nothing to wait for; a real display paces frames with vsync when it can.
    const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
                           SDL_strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0;
    const Uint32 vsync = options.vsync && !offscreen ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u;
    if (!options.renderDriver.empty())
        m_renderer = SDL_CreateRenderer(m_window, driver, vsync);
    else if (offscreen)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsync);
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
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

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
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlVideo::DriverName() const
{
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

std::string SdlVideo::RendererName() const
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name ? info.name : "";
}
} // namespace Engine
