#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The engine's test card: a portrait 9:16 field with a coloured marker in each corner, a shape
// that turns a quarter turn on every tap or key, the frame rate, and one of every UI widget.
class TestCardScene
{
public:
    static constexpr const char* kName = "TestCard";
    // World units across the 9:16 picture.
    static constexpr float kVisibleWidth = 10.0f;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
