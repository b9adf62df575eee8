#pragma once

namespace Zarnith::Server
{
// The child side of a VerifierProcess: reads replays from one file descriptor and writes each
// verdict to the other as JSON {"status", "message", "report"}, until its input ends.
// status: "matches", "mismatch", "damaged" or "otherVersion".
class VerifyWorker
{
public:
    static int Run(int in, int out);
};
} // namespace Zarnith::Server
