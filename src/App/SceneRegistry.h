#pragma once
#include <string>

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
// Every scene the program can load, by name. New scenes add their line to RegisterAll.
class SceneRegistry
{
public:
    static void RegisterAll(Engine::SceneManager& scenes);
    // "A, B, C": for the message about an unknown scene.
    static std::string Names(const Engine::SceneManager& scenes);
};
} // namespace Zarnith
