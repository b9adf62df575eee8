#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The developer scene that writes level files by hand.
class LevelComposerScene
{
public:
    static constexpr const char* kName = "LevelComposer";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
