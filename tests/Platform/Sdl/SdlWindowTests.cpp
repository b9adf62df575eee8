/*
 * Opens a window at a remembered place far off the display, then switches it to fullscreen and
 * back, comparing the engine's window service with what SDL itself reports. The geometry noted
 * before the switch must return unchanged after it, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>

#include "Platform/Engine/Window.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
SdlVideoOptions Remembered(int x, int y, int width, int height)
{
    // The last argument of 0 leaves a driver already chosen in the environment in force.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlVideoOptions options;
    options.offscreen = true;
    options.vsync = false;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    options.keepOnDisplay = true;
    return options;
}
} // namespace

// The real window: a remembered place off the display comes back on it, and the window service's
// fullscreen is SDL's desktop fullscreen; the events SDL sends back keep the windowed geometry.
TEST(SdlWindow, ARememberedPlaceOffTheDisplayComesBackOnItAndFullscreenIsTheDesktops)
{
    TestSupport::FrameDriver driver;
    SdlPlatform platform(driver.App(), Remembered(100000, 100, 300, 500));
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0) << SDL_GetError();
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(platform.Video().Window(), &x, &y);
    SDL_GetWindowSize(platform.Video().Window(), &width, &height);
    EXPECT_GE(x, display.x);
    EXPECT_LE(x + width, display.x + display.w);
    EXPECT_GE(y, display.y);
    EXPECT_LE(y + height, display.y + display.h);
    // The width shrinks only when the display is narrower than the 300 asked for.
    EXPECT_EQ(width, std::min(300, display.w));

    Window& window = driver.App().GetService<Window>();
    const WindowGeometry windowed = window.Geometry();
    EXPECT_EQ(windowed.width, width);
    // Press and release are queued together, and F11 must still switch to fullscreen.
    driver.App().GetInput().QueueKeyDown(KeyCode::F11);
    driver.App().GetInput().QueueKeyUp(KeyCode::F11);
    driver.Frames(2);
    ASSERT_TRUE(window.IsFullscreen());
    // SDL's desktop flag contains the plain fullscreen bit, so the whole mask is compared here,
    // while the way back tests that shared bit alone.
    EXPECT_EQ(SDL_GetWindowFlags(platform.Video().Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    window.SetFullscreen(false);
    driver.Frames(2);
    EXPECT_EQ(SDL_GetWindowFlags(platform.Video().Window()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(window.Geometry(), windowed);
}
