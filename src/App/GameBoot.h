#pragma once
#include <optional>
#include <string>

namespace Engine
{
class Application;
}

namespace Zarnith
{
struct LaunchOptions;

// What every mode does first: folders from the options, the scenes, and the first scene.
class GameBoot
{
public:
    // The folders the options name; called before anything reads them.
    static void ApplyFolders(const LaunchOptions& options);
    // Registers the scenes and loads the start one. Throws std::runtime_error when it is unknown.
    // A scene that cannot be built gives way to the error screen, which says why.
    static void Start(Engine::Application& application, const LaunchOptions& options);
    // What could not be built and why, once a scene failed: runs without a player end with it.
    static const std::optional<std::string>& BuildFailure() { return s_buildFailure; }
    static constexpr int kBuildFailedExitCode = 4;
    static constexpr int kSaveFailedExitCode = 3;
    // For runs without a player: waits for the game's saves; when one failed, says why on stderr
    // and answers kSaveFailedExitCode, else the application's exit code.
    static int FinishSaves(Engine::Application& application);

private:
    static inline std::optional<std::string> s_buildFailure;
};
} // namespace Zarnith
