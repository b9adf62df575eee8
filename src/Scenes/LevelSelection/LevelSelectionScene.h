#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The level selection: the normal/spiral toggle, the progress in the mode shown and a grid of
// one button per level, with the popup that starts the chosen one.
class LevelSelectionScene
{
public:
    static constexpr const char* kName = "LevelSelection";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
