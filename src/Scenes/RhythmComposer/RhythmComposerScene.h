#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The developer scene that types rhythms and composes levels from them.
class RhythmComposerScene
{
public:
    static constexpr const char* kName = "RhythmComposer";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
