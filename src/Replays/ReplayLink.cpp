/*
 * Splits a link into a host and a run id, or answers an error quoting the part it refused. The
 * checks run from left to right (scheme, fixed prefix, host, run id) and the first to fail ends
 * the parse.
 */
#include "Replays/ReplayLink.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace Zarnith
{
namespace
{
constexpr std::string_view kReplayPrefix = "//replay/";

bool IsPort(const std::string& text)
{
    // The length and digit tests come first so that std::stoi gets at most five digits and cannot
    // throw. "65536" passes both and fails on the range; "00080" is taken as 80.
    return !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), ::isdigit) &&
           std::stoi(text) >= 1 && std::stoi(text) <= 65535;
}

// A DNS name or an IPv4 address, or an IPv6 address in brackets; then an optional port.
bool IsHost(const std::string& text)
{
    static const std::regex kName("([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*");
    static const std::regex kIpv6("\\[[0-9A-Fa-f:.]{2,45}\\]");
    std::string name = text;
    const std::size_t colon = text.rfind(':');
    // A last colon with a "]" after it belongs to an IPv6 address, as in "[::1]"; in "[::1]:8080"
    // it starts the port.
    if (colon != std::string::npos && text.find(']', colon) == std::string::npos)
    {
        if (!IsPort(text.substr(colon + 1)))
            return false;
        name = text.substr(0, colon);
    }
    return name.size() <= 253 && (std::regex_match(name, kName) || std::regex_match(name, kIpv6));
}
} // namespace

Moltrask::Maybe<ReplayLink> ReplayLink::Parse(std::string_view link)
{
    using Answer = Moltrask::Maybe<ReplayLink>;
    const std::size_t colon = link.find(':');
    // With no colon the scheme stays empty and is refused below, so colon + 1 is never computed
    // from npos.
    std::string scheme(link.substr(0, colon == std::string_view::npos ? 0 : colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), ::tolower);
    if (scheme != kScheme)
        return Answer::FromError("not a zarnith:// link: {0}", link);
    const std::string_view rest = link.substr(colon + 1);
    if (!rest.starts_with(kReplayPrefix))
        return Answer::FromError("this game opens zarnith://replay/HOST/RUNID links only: {0}", link);
    const std::string_view path = rest.substr(kReplayPrefix.size());
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return Answer::FromError("the link names no run (zarnith://replay/HOST/RUNID): {0}", link);
    // Everything after the first slash goes into the run id, so a trailing slash or a query fails
    // the run id pattern.
    ReplayLink parsed{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
    if (!IsHost(parsed.host))
        return Answer::FromError("the link's server is not a host name or address with a port: {0}", parsed.host);
    if (!std::regex_match(parsed.runId, std::regex("[0-9a-f]{32}")))
        return Answer::FromError("the link's run id is not 32 lower-case hexadecimal digits: {0}", parsed.runId);
    return parsed;
}
} // namespace Zarnith
