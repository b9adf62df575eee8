/*
 * Answers from the system's list of network interfaces, unless a forced value is set. It sends
 * nothing, so true does not prove that a server can be reached, and a list that cannot be read
 * counts as unreachable.
 */
#include "Platform/Net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Moltrask::Net
{
bool NetworkReachability::IsInternetReachable()
{
    if (s_forced)
        return *s_forced;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* at = interfaces; at != nullptr && !reachable; at = at->ifa_next)
    {
        const bool up = (at->ifa_flags & IFF_UP) != 0 && (at->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (at->ifa_flags & IFF_LOOPBACK) != 0;
        // An interface entry may have no address at all, so the pointer is tested before the
        // family is read.
        const bool addressed =
            at->ifa_addr != nullptr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
        reachable = up && !loopback && addressed;
    }
    freeifaddrs(interfaces);
    return reachable;
}
} // namespace Moltrask::Net
