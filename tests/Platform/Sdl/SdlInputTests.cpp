#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Engine/TemporaryFolder.h"
#include "Platform/Sdl/InputLog.h"
#include "Platform/Sdl/SdlEventClock.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Support/FrameDriver.h"

// Last: the X11 headers it brings define words the engine's headers use.
#include <SDL.h>
#include <SDL_syswm.h>

using namespace Engine;

namespace
{
constexpr std::int64_t kMs = 1'000'000;

SdlVideoOptions Offscreen()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlVideoOptions options;
    options.offscreen = true;
    options.vsync = false;
    options.width = 200;
    options.height = 300;
    return options;
}

// Adds an event to SDL's queue as the window system's driver would, its timestamp as given.
void Add(SDL_Event event)
{
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1) << SDL_GetError();
}

SDL_Event MouseDown(std::uint32_t ticks)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.timestamp = ticks;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = 100;
    event.button.y = 150;
    return event;
}

SDL_Event KeyDown(std::uint32_t ticks)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.timestamp = ticks;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_SPACE;
    return event;
}

struct Line
{
    std::int64_t ns;
    std::string kind;
    long frame;
};

std::vector<Line> Read(const std::filesystem::path& path)
{
    std::vector<Line> lines;
    std::ifstream in(path);
    Line line;
    while (in >> line.ns >> line.kind >> line.frame)
        lines.push_back(line);
    return lines;
}
} // namespace

// Real SDL events through the backend, their stamps known: each press is dated where its stamp
// says on CLOCK_MONOTONIC (SDL's milliseconds, or the X server's when SDL passes its message on),
// logged with the frame that took it, and reaches that frame at the same distance back in time.
TEST(SdlInput, DatesEachPressByItsOwnStampAndHandsItToTheFrameAtThatTime)
{
    TestSupport::FrameDriver driver;
    SdlPlatform platform(driver.App(), Offscreen());
    TemporaryFolder folder;
    std::optional<InputLog> log(std::in_place, (folder.Path() / "input.log").string());
    platform.Input().SetLog(&*log);
    driver.Frames(2);

    std::vector<double> pressedAt;
    driver.App().GetInput().PointerPressed.Add(
        [&](const PointerEventData&) { pressedAt.push_back(driver.App().GetTime().UnscaledTime()); });
    driver.App().GetInput().KeyPressed.Add(
        [&](Engine::KeyCode) { pressedAt.push_back(driver.App().GetTime().UnscaledTime()); });

    // SDL's stamps: 12 and 5 ms before now, in milliseconds since SDL started.
    const std::int64_t before = SdlEventClock::MonotonicNow();
    const auto ticks = static_cast<std::uint32_t>(SDL_GetTicks64());
    const std::int64_t after = SdlEventClock::MonotonicNow();
    Add(MouseDown(ticks - 12));
    // The X server's own time of a click 9 ms ago (its milliseconds of CLOCK_MONOTONIC), in the
    // message SDL sends before the click it became; SDL stamped the click later, when it read it.
    const auto xTime = static_cast<std::uint32_t>(SdlEventClock::MonotonicNow() / kMs - 9);
    SDL_SysWMmsg message{};
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.type = ButtonPress;
    message.msg.x11.event.xbutton.time = xTime;
    SDL_Event windowSystem{};
    windowSystem.type = SDL_SYSWMEVENT;
    windowSystem.syswm.msg = &message;
    Add(windowSystem);
    Add(MouseDown(ticks));
    Add(KeyDown(ticks - 5));
    const std::int64_t frameAt = SdlEventClock::MonotonicNow();
    const double frameUnscaled = driver.App().GetTime().UnscaledTime() + 1.0 / 60.0;
    driver.Frame();
    const long judgedBy = driver.App().GetTime().FrameCount();
    platform.Input().SetLog(nullptr);
    log.reset();

    const std::vector<Line> lines = Read(folder.Path() / "input.log");
    // The server's milliseconds are the low 32 bits of CLOCK_MONOTONIC's.
    const std::int64_t xClick = (frameAt / kMs - static_cast<std::uint32_t>(frameAt / kMs - xTime)) * kMs + kMs / 2;
    ASSERT_EQ(lines.size(), 3u);
    // A millisecond stamp stands for the middle of its millisecond; `ticks` was read between
    // `before` and `after`, somewhere in its millisecond.
    const struct
    {
        const char* kind;
        std::int64_t earliest, latest;
    } expected[] = {
        {"pointer", before - 13 * kMs, after - 11 * kMs},
        {"pointer", xClick, xClick},
        {"key", before - 6 * kMs, after - 4 * kMs},
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, expected[i].kind);
        EXPECT_EQ(lines[i].frame, judgedBy);
        EXPECT_GE(lines[i].ns, expected[i].earliest);
        EXPECT_LE(lines[i].ns, expected[i].latest);
    }
    // The frame gets each press as far back from its own time as the press was from the read.
    ASSERT_EQ(pressedAt.size(), 3u);
    for (std::size_t i = 0; i < pressedAt.size(); ++i)
        EXPECT_NEAR(frameUnscaled - pressedAt[i], static_cast<double>(frameAt - lines[i].ns) / 1e9, 0.002) << i;
}

// A poll says whether it read a press, which ends the frame loop's wait: a button, a key, a
// finger or a pad going down; not a move, a release or a key's repeat.
TEST(SdlInput, APollSaysWhetherItReadAPress)
{
    TestSupport::FrameDriver driver;
    SdlPlatform platform(driver.App(), Offscreen());
    driver.Frames(2);
    platform.Input().Poll();
    const auto ticks = static_cast<std::uint32_t>(SDL_GetTicks64());
    SDL_Event repeat = KeyDown(ticks);
    repeat.key.repeat = 1;
    SDL_Event release = MouseDown(ticks);
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.timestamp = ticks;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.timestamp = ticks;
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.timestamp = ticks;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    const struct
    {
        const char* name;
        SDL_Event event;
        bool press;
    } cases[] = {
        {"mouse button down", MouseDown(ticks), true}, {"key down", KeyDown(ticks), true},
        {"finger down", finger, true},                 {"pad button down", pad, true},
        {"key repeat", repeat, false},                 {"mouse button up", release, false},
        {"mouse motion", motion, false},
    };
    for (const auto& c : cases)
    {
        Add(c.event);
        EXPECT_EQ(platform.Input().Poll(), c.press) << c.name;
    }
    EXPECT_FALSE(platform.Input().Poll()) << "nothing new";
    driver.Frame();
}
