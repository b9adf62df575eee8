#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// `--headless --verify FILE`: plays the replay again and prints the report (result, score,
// stats, state hash, what the file claims). Exit codes below; a message on stderr for each error.
class VerifyMode final : public IAppMode
{
public:
    static constexpr int kMatches = 0;
    static constexpr int kUnreadable = 2;   // missing, damaged or cut short
    static constexpr int kMismatch = 3;     // plays, but not to what it claims
    static constexpr int kOtherVersion = 4; // recorded by a build with another simulation, level or settings

    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
