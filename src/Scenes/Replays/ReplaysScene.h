#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The kept runs, loaded over the main menu that opened it (and over it again after a watch).
class ReplaysScene
{
public:
    static constexpr const char* kName = "Replays";
    static constexpr int kSortingOrder = 850;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
