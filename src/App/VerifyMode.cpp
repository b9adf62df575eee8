/*
 * Replays a recorded file without a window and reports whether the outcome matches what the file
 * claims. The report goes to stdout and problems go to stderr, so a script can parse one without
 * the other. Run turns both the verdict and the exceptions into the exit codes that the replay
 * modes share.
 */
#include "App/VerifyMode.h"

#include <cstdio>

#include "App/LaunchOptions.h"
#include "Harnesses/ReplayVerifier.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
int VerifyMode::Run(const LaunchOptions& options)
{
    const std::string file = options.verify.string();
    const Engine::ReadResult read = Engine::FileSystem::Default().Read(options.verify, Replay::kLongestFile);
    if (!read)
    {
        std::fprintf(stderr, "zarnith: %s: cannot read the replay file: %s\n", file.c_str(), read.error.c_str());
        return kUnreadable;
    }
    try
    {
        const ReplayVerifier verifier;
        // A frame rate of zero or less is passed as no value, leaving the choice to the verifier.
        const ReplayVerifier::Outcome outcome =
            verifier.Verify(Replay::Parse(read.data), options.frameRate > 0.0 ? std::optional(options.frameRate) : std::nullopt);
        // Printed before the verdict is looked at, so a mismatch still yields the full report.
        std::printf("%s\n", outcome.report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
        if (!outcome.matches)
            std::fprintf(stderr, "zarnith: %s: the replay does not match: %s\n", file.c_str(), outcome.mismatch.c_str());
        return outcome.matches ? kMatches : kMismatch;
    }
    catch (const ReplayError& error)
    {
        std::fprintf(stderr, "zarnith: %s: %s\n", file.c_str(), error.what());
        // Separates a replay recorded by another build from one that is damaged.
        return error.GetKind() == ReplayError::Kind::OtherVersion ? kOtherVersion : kUnreadable;
    }
    catch (const ScenarioError& error)
    {
        // The file parsed as a replay but its contents do not make a valid scenario, which counts
        // as unreadable.
        std::fprintf(stderr, "zarnith: %s: damaged replay: %s\n", file.c_str(), error.what());
        return kUnreadable;
    }
}
} // namespace Zarnith
