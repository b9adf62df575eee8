#pragma once

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
// The player's settings, loaded over whatever opened it (the main menu or a paused run): volumes,
// timing offsets with the way to the calibration, and the display's comforts. Every change is
// stored at once.
class SettingsScene
{
public:
    static constexpr const char* kName = "Settings";
    // Over the dialogs of the screens under it and the ad banner of play, below a video ad and the
    // startup logo.
    static constexpr int kSortingOrder = 850;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};
} // namespace Zarnith
