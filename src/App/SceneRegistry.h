#pragma once
#include <string>

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
struct LaunchOptions;

// Every scene the program can load, by name. New scenes add their line to RegisterAll.
class SceneRegistry
{
public:
    static void RegisterAll(Engine::SceneManager& scenes, const LaunchOptions& options);
    // "A, B, C": for the message about an unknown scene.
    static std::string Names(const Engine::SceneManager& scenes);
};
} // namespace Zarnith
