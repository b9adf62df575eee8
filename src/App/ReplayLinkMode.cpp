/*
 * Plays a replay named by a link by turning it into a local file and handing over to
 * ReplayWatchMode. The link is parsed, the run is fetched from its server, and the bytes go into a
 * temporary folder. A bad link or a failed fetch ends here with VerifyMode::kUnreadable, before
 * that folder is made.
 */
#include "App/ReplayLinkMode.h"

#include <cstdio>
#include <fstream>

#include "App/LaunchOptions.h"
#include "App/ReplayWatchMode.h"
#include "App/VerifyMode.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Platform/GameServices/ReplayDownload.h"
#include "Replays/ReplayLink.h"

namespace Zarnith
{
int ReplayLinkMode::Run(const LaunchOptions& options)
{
    const auto link = ReplayLink::Parse(options.link);
    if (link.HasError())
    {
        std::fprintf(stderr, "zarnith: %s\n", link.Error().c_str());
        return VerifyMode::kUnreadable;
    }
    std::printf("Fetching the run %s from %s\n", link.Value().runId.c_str(), link.Value().ServerUrl().c_str());
    std::fflush(stdout);
    const auto replay = ReplayDownload::Fetch(link.Value().ServerUrl(), link.Value().runId);
    if (replay.HasError())
    {
        std::fprintf(stderr, "zarnith: cannot watch %s: %s\n", options.link.c_str(), replay.Error().c_str());
        return VerifyMode::kUnreadable;
    }
    // Must live until the watch mode returns, since that mode reads the file from here.
    const Engine::TemporaryFolder folder("zarnith-link-");
    LaunchOptions watch = options;
    watch.replay = folder.Path() / (link.Value().runId + ".zreplay");
    // The unnamed stream closes at the end of this statement, so the file is flushed before it is
    // opened for reading.
    std::ofstream(watch.replay, std::ios::binary) << replay.Value();
    return ReplayWatchMode().Run(watch);
}
} // namespace Zarnith
