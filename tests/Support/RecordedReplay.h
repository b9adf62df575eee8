#pragma once
#include <string>

#include "Replays/Replay.h"

namespace TestSupport
{
// The replay of a headless run of the scenario (JSON), as the game records it.
Zarnith::Replay RecordedReplay(const std::string& scenario);
} // namespace TestSupport
