#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The skins screen: a toggle per kind (eye, thorn, bonus, enemy), the share of the kind's skins
// unlocked and a grid of them, with the popup that explains a locked one.
class SkinSelectionScene
{
public:
    static constexpr const char* kName = "SkinSelection";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
