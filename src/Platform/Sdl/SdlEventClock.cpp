#include "Platform/Sdl/SdlEventClock.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <ctime>
#include <utility>

namespace Engine
{
namespace
{
constexpr std::int64_t kMillisecond = 1'000'000;
// A timestamp of whole milliseconds stands for the middle of its millisecond.
constexpr std::int64_t kHalfMillisecond = kMillisecond / 2;
// Further back than this a window system's stamp is not CLOCK_MONOTONIC (a remote or other server).
constexpr std::int64_t kLongestPlausibleAge = 2000 * kMillisecond;
// SDL's ticks and CLOCK_MONOTONIC may drift apart by what NTP slews, far less than this per read.
constexpr std::int64_t kDriftPerCalibration = 100;

std::optional<std::uint32_t> WindowSystemTime(const SDL_Event& event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& x = message->msg.x11.event;
    switch (x.type)
    {
    case ButtonPress:
    case ButtonRelease:
        return static_cast<std::uint32_t>(x.xbutton.time);
    case KeyPress:
    case KeyRelease:
        return static_cast<std::uint32_t>(x.xkey.time);
    case MotionNotify:
        return static_cast<std::uint32_t>(x.xmotion.time);
    default:
        return std::nullopt;
    }
#else
    (void)event;
    return std::nullopt;
#endif
}

bool IsInput(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return true;
    default:
        return false;
    }
}
} // namespace

SdlEventClock::SdlEventClock() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

std::int64_t SdlEventClock::MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void SdlEventClock::Calibrate()
{
    // The tick count is the whole milliseconds gone: the clock reads at least that much past
    // the origin, and exactly that at the tick's turn.
    const std::int64_t before = MonotonicNow();
    const auto ticks = static_cast<std::int64_t>(SDL_GetTicks64());
    const std::int64_t origin = before - ticks * kMillisecond;
    m_tickOrigin = m_tickOrigin == INT64_MAX ? origin : std::min(origin, m_tickOrigin + kDriftPerCalibration);
}

std::int64_t SdlEventClock::FromSdlTicks(std::uint32_t ticks) const
{
    // Event stamps are the low 32 bits of the tick count.
    const auto now = static_cast<std::uint64_t>(SDL_GetTicks64());
    const std::uint32_t ago = static_cast<std::uint32_t>(now) - ticks;
    const auto full = static_cast<std::int64_t>(now - ago);
    return m_tickOrigin + full * kMillisecond + kHalfMillisecond;
}

bool SdlEventClock::Note(const SDL_Event& event)
{
    if (event.type == SDL_SYSWMEVENT)
    {
        m_windowSystemTime = WindowSystemTime(event);
        return true;
    }
    return false;
}

std::int64_t SdlEventClock::DateOf(const SDL_Event& event, std::int64_t readAt)
{
    if (m_tickOrigin == INT64_MAX)
        Calibrate();
    std::int64_t date = std::min(readAt, FromSdlTicks(event.common.timestamp));
    if (IsInput(event))
    {
        if (const std::optional<std::uint32_t> stamp = std::exchange(m_windowSystemTime, std::nullopt))
        {
            // The server's milliseconds are CLOCK_MONOTONIC's, cut to 32 bits.
            const auto nowMs = static_cast<std::uint32_t>(readAt / kMillisecond);
            const std::int64_t age = static_cast<std::int64_t>(static_cast<std::uint32_t>(nowMs - *stamp)) * kMillisecond;
            if (age <= kLongestPlausibleAge)
                date = std::min(date, (readAt / kMillisecond) * kMillisecond - age + kHalfMillisecond);
        }
    }
    return std::min(date, readAt);
}
} // namespace Engine
