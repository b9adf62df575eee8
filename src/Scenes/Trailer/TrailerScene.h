#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The two cards a trailer is filmed with: "Trailer" counts down, then shows the title card,
// whose button moves on to "TrailerEnding", the closing card.
class TrailerScene
{
public:
    static constexpr const char* kName = "Trailer";
    static constexpr int kCountdownSeconds = 3;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    static void BuildEnding(Engine::Scene& scene);
};
} // namespace Zarnith
