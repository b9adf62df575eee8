#include "App/ScenarioMode.h"

#include <cstdio>

#include "App/GameBoot.h"
#include "App/LaunchOptions.h"
#include "DeveloperTools/ScenarioRunner.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
int ScenarioMode::Run(const LaunchOptions& options)
{
    ScenarioRunner::Json report;
    try
    {
        const Engine::ReadResult read = Engine::FileSystem::Default().Read(options.scenario, Scenario::kLimits.maxBytes);
        if (!read)
            throw ScenarioError("cannot read the scenario file: " + read.error);
        std::optional<std::filesystem::path> dataDir;
        if (!options.dataDir.empty())
            dataDir = options.dataDir;
        ScenarioRunner runner(Scenario::Parse(read.data), dataDir);
        if (!options.audioOut.empty())
            runner.CaptureAudioTo(options.audioOut);
        report = runner.Run();
    }
    catch (const ScenarioError& error)
    {
        std::fprintf(stderr, "zarnith: %s: %s\n", options.scenario.string().c_str(), error.what());
        return kInvalidScenario;
    }
    catch (const ScenarioSceneError& error)
    {
        std::fprintf(stderr, "zarnith: %s\n", error.what());
        return GameBoot::kBuildFailedExitCode;
    }
    catch (const ScenarioAudioError& error)
    {
        std::fprintf(stderr, "zarnith: %s\n", error.what());
        return 1;
    }
    std::printf("%s\n", report.dump(2).c_str());
    return report["saveFailures"].empty() ? 0 : kSaveFailed;
}
} // namespace Zarnith
