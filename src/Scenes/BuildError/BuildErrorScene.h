#pragma once
#include <string>

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// What the player sees when a scene cannot be built (designer data missing or broken): what is
// wrong, naming the file, and a button that ends the game with exit code 1.
class BuildErrorScene
{
public:
    static constexpr const char* kName = "BuildError";
    static constexpr int kExitCode = 1;

    // The scene shows the message given when it is loaded.
    static void Register(Engine::SceneManager& scenes, const std::string& message);
    static void Build(Engine::Scene& scene, const std::string& message);
};
} // namespace Zarnith
