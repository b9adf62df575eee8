#pragma once
#include "Platform/Engine/Injection/Installer.h"
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
// The game-wide part of replays: every run's seed, the session every run's replay shares, the
// player's library of best runs, the replays behind leaderboard rows and the way out of a watched one.
class ReplayInstaller final : public Engine::IInstaller
{
public:
    ReplayInstaller(Engine::Scene& scene, const GameLaunch& launch) : m_scene(scene), m_launch(launch) {}
    void InstallBindings(Engine::Container& container) override;

private:
    // In a watched game, what ends the watch; in the game that comes back, what opens the leaderboard.
    void BindUsher(Engine::Container& container);

    Engine::Scene& m_scene;
    GameLaunch m_launch;
};
} // namespace Zarnith
