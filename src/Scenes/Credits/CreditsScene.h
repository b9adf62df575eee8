#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// Who made the game and what it is made with, with links that open in the browser, and the
// way to change the data-consent answer.
class CreditsScene
{
public:
    static constexpr const char* kName = "Credits";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
