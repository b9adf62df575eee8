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
    const std::optional<std::string> bytes = Engine::FileSystem::Default().ReadAll(options.verify);
    if (!bytes)
    {
        std::fprintf(stderr, "zarnith: %s: cannot read the replay file\n", file.c_str());
        return kUnreadable;
    }
    try
    {
        const ReplayVerifier verifier;
        const ReplayVerifier::Outcome outcome =
            verifier.Verify(Replay::Parse(*bytes), options.frameRate > 0.0 ? std::optional(options.frameRate) : std::nullopt);
        std::printf("%s\n", outcome.report.dump(2).c_str());
        if (!outcome.matches)
            std::fprintf(stderr, "zarnith: %s: the replay does not match: %s\n", file.c_str(), outcome.mismatch.c_str());
        return outcome.matches ? kMatches : kMismatch;
    }
    catch (const ReplayError& error)
    {
        std::fprintf(stderr, "zarnith: %s: %s\n", file.c_str(), error.what());
        return error.GetKind() == ReplayError::Kind::OtherVersion ? kOtherVersion : kUnreadable;
    }
    catch (const ScenarioError& error)
    {
        std::fprintf(stderr, "zarnith: %s: damaged replay: %s\n", file.c_str(), error.what());
        return kUnreadable;
    }
}
} // namespace Zarnith
