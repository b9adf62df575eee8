#pragma once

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
    static void Start(Engine::Application& application, const LaunchOptions& options);
};
} // namespace Zarnith
