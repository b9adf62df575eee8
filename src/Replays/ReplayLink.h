#pragma once
#include <string>
#include <string_view>

#include "Common/Maybe.h"

namespace Zarnith
{
// A "zarnith://replay/HOST/RUNID" link, as the leaderboard's web pages give them: a run kept by
// the zarnith-server at HOST (a host name or address, and a port). The host and the run id become
// a request, so a link is taken only when both are of their plain forms.
struct ReplayLink
{
    static constexpr std::string_view kScheme = "zarnith";

    std::string host; // "example.org", "127.0.0.1:8080", "[::1]:8080"
    std::string runId;

    std::string ServerUrl() const { return "http://" + host; }

    static Moltrask::Maybe<ReplayLink> Parse(std::string_view link);
};
} // namespace Zarnith
