#pragma once
#include <cstddef>
#include <string>

#include "Platform/Engine/Maybe.h"

namespace Zarnith
{
// One run's replay from a zarnith-server (GET /v1/runs/ID/replay), with deadlines and a size cap;
// it blocks, so callers run it off the main thread or before the game starts.
class ReplayDownload
{
public:
    static constexpr std::size_t kLongestReplay = 1u << 20; // the server's own limit on a submitted replay

    // The replay's bytes, or why there are none. The run id must be 32 lower-case hex digits.
    static Engine::Maybe<std::string> Fetch(const std::string& serverUrl, const std::string& runId);
};
} // namespace Zarnith
