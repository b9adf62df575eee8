#pragma once
#include <string>

namespace Zarnith::Server
{
// The child side of a VerifierProcess: reads requests from one file descriptor and writes each
// verdict to the other as JSON {"status", "message", "report"}, until its input ends. A request is
// a replay to verify, or kLevelRequest and a level file for the bot to beat.
// status: "matches" (the replay verifies; the bot beat the level), "mismatch", "damaged" or
// "otherVersion".
class VerifyWorker
{
public:
    static constexpr const char* kLevelRequest = "level\n";

    static int Run(int in, int out);
};
} // namespace Zarnith::Server
