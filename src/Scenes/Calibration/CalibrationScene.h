#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The timing check, opened over the settings: a click to tap along with, then a flash, and the
// offsets both give.
class CalibrationScene
{
public:
    static constexpr const char* kName = "Calibration";
    // Over the settings that open it.
    static constexpr int kSortingOrder = 860;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
