#pragma once
#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine
{
// Dates SDL's events on CLOCK_MONOTONIC, in nanoseconds: by the window system's own timestamp
// where SDL passes it on (X11's server time, which is CLOCK_MONOTONIC in milliseconds), otherwise
// by SDL's millisecond stamp mapped onto the same clock; never later than the moment the event
// was read.
class SdlEventClock
{
public:
    // Asks SDL for the window system's messages, which carry its timestamps.
    SdlEventClock();

    static std::int64_t MonotonicNow();

    // Every event as it is read, in order. The window system's message before an input event is
    // remembered for that event; returns whether the event was such a message (nothing else).
    bool Note(const SDL_Event& event);
    // When the input event read at `readAt` happened.
    std::int64_t DateOf(const SDL_Event& event, std::int64_t readAt);
    // Takes a reading of SDL's tick count against the clock; the more readings, the finer the map.
    void Calibrate();

private:
    std::int64_t FromSdlTicks(std::uint32_t ticks) const;

    // CLOCK_MONOTONIC at SDL's tick zero; starts high and only the readings nearest a tick's
    // turn bring it down.
    std::int64_t m_tickOrigin = INT64_MAX;
    std::optional<std::uint32_t> m_windowSystemTime;
};
} // namespace Engine
