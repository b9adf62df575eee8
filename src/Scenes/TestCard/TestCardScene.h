#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The engine's test card: a portrait 9:16 field with a coloured marker in each corner, a shape
// that turns a quarter turn on every tap or key with sparks round it and a burst at every tap, the
// frame rate, one of every UI widget, a song on the music player and a click on the button.
class TestCardScene
{
public:
    static constexpr const char* kName = "TestCard";
    // World units across the 9:16 picture.
    static constexpr float kVisibleWidth = 10.0f;
    static constexpr int kRingParticles = 160;
    static constexpr int kTapParticles = 240;
    static constexpr int kTapBurstCount = 48;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
