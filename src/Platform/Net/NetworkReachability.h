#pragma once
#include <optional>

namespace Moltrask::Net
{
// Whether the device can reach the internet at all. A headless run decides the answer itself.
class NetworkReachability
{
public:
    // True when a network interface other than loopback is up and has an address (or the answer
    // is forced).
    static bool IsInternetReachable();
    static void Force(std::optional<bool> reachable) { s_forced = reachable; }

private:
    static inline std::optional<bool> s_forced;
};
} // namespace Moltrask::Net
