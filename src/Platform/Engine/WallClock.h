#pragma once
#include <cstdint>
#include <optional>

namespace Engine
{
// The device's calendar clock in UTC. A headless run may pin it: it then reads the pinned time
// plus the real time the application has run since.
class WallClock
{
public:
    static std::int64_t NowUnixMillis();
    static void Pin(std::optional<std::int64_t> unixMillisAtStart) { s_pinned = unixMillisAtStart; }

private:
    static inline std::optional<std::int64_t> s_pinned;
};
} // namespace Engine
