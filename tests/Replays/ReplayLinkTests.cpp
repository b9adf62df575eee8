/*
 * Feeds link texts to ReplayLink::Parse, which returns either a link or an error text, so each
 * test settles HasError before it reads one or the other. Accepted links are checked for host, run
 * id and server address, refused ones for a fragment of the reason.
 */
#include <gtest/gtest.h>

#include "Replays/ReplayLink.h"

using Zarnith::ReplayLink;

namespace
{
// Lowercase matters: the same id in capitals is refused below, while the scheme is accepted in
// capitals.
const std::string kRun = "0441fc0132e3d4e11ff9317e9c836ee7";
}

TEST(ReplayLink, TakesAReplayLinkToAServer)
{
    const struct
    {
        std::string link;
        const char* host;
    } cases[] = {
        {"zarnith://replay/127.0.0.1:8080/" + kRun, "127.0.0.1:8080"},
        {"zarnith://replay/scores.example.org/" + kRun, "scores.example.org"},
        {"ZARNITH://replay/localhost:1/" + kRun, "localhost:1"},
        {"zarnith://replay/[::1]:8080/" + kRun, "[::1]:8080"},
    };
    for (const auto& c : cases)
    {
        const auto link = ReplayLink::Parse(c.link);
        ASSERT_FALSE(link.HasError()) << c.link << ": " << link.Error();
        EXPECT_EQ(link.Value().host, c.host);
        EXPECT_EQ(link.Value().runId, kRun);
        EXPECT_EQ(link.Value().ServerUrl(), std::string("http://") + c.host);
    }
}

// Whatever is not a replay link of a plain host and run id is refused, saying why: the host and
// the id become the request, so nothing may reach it that changes where it goes or what it asks.
TEST(ReplayLink, RefusesEverythingElseSayingWhy)
{
    // Port 99999 is above the highest possible, 65535. Anything after the id counts as part of it,
    // so a trailing path or query fails as a bad run id. With no slash after the host the link
    // names no run; with a slash and nothing behind it, the empty id is what gets refused.
    const struct
    {
        std::string link;
        const char* why;
    } cases[] = {
        {"https://example.org/" + kRun, "not a zarnith:// link"},
        {"/home/player/run.zreplay", "not a zarnith:// link"},
        {"zarnith://level/3", "zarnith://replay/HOST/RUNID links only"},
        {"zarnith:replay/example.org/" + kRun, "zarnith://replay/HOST/RUNID links only"},
        {"zarnith://replay/example.org", "names no run"},
        {"zarnith://replay/user@example.org/" + kRun, "not a host name"},
        {"zarnith://replay/example.org:99999/" + kRun, "not a host name"},
        {"zarnith://replay/example.org:/" + kRun, "not a host name"},
        {"zarnith://replay/exa mple.org/" + kRun, "not a host name"},
        {"zarnith://replay/-bad.org/" + kRun, "not a host name"},
        {"zarnith://replay/example.org/" + kRun + "/../../admin", "run id is not"},
        {"zarnith://replay/example.org/" + kRun + "?x=1", "run id is not"},
        {"zarnith://replay/example.org/0441FC0132E3D4E11FF9317E9C836EE7", "run id is not"},
        {"zarnith://replay/example.org/", "run id is not"},
        {"zarnith://replay//" + kRun, "not a host name"},
    };
    for (const auto& c : cases)
    {
        const auto link = ReplayLink::Parse(c.link);
        ASSERT_TRUE(link.HasError()) << c.link;
        EXPECT_NE(link.Error().find(c.why), std::string::npos) << c.link << ": " << link.Error();
    }
}
