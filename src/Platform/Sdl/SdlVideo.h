#pragma once
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine
{
struct WindowGeometry;

struct SdlVideoOptions
{
    int width = 540; // half of the 1080 x 1920 reference
    int height = 960;
    // Where the window goes on the desktop; none: centred.
    std::optional<int> x, y;
    // A remembered place and size may be off every display now: the window is moved and shrunk
    // to lie wholly on one.
    bool keepOnDisplay = false;
    std::string title = "Zarnith";
    bool vsync = true;
    bool offscreen = false; // SDL's offscreen driver: no window on any display
    // SDL's name of the 2D renderer to use ("software", "opengl", ...); empty: the display's best,
    // the software renderer offscreen.
    std::string renderDriver;
};

// SDL's video: a portrait window (or an offscreen surface) and its 2D renderer.
class SdlVideo
{
public:
    // Whether a display is reachable (X11 or Wayland), or a video driver was chosen explicitly.
    static bool HasDisplay();

    // Throws std::runtime_error with SDL's reason when no window or renderer can be made.
    explicit SdlVideo(const SdlVideoOptions& options);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Window* Window() const { return m_window; }
    SDL_Renderer* Renderer() const { return m_renderer; }
    std::string DriverName() const;
    std::string RendererName() const;
    bool HasVsync() const { return m_vsync; }

private:
    static int RenderDriverIndex(const std::string& name);
    // The options' window moved and shrunk as needed to lie on one of the displays.
    static WindowGeometry Placement(const SdlVideoOptions& options);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_vsync = false;
};
} // namespace Engine
