#pragma once
#include "Platform/Engine/Injection/Installer.h"
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
// The game-wide online services of the "Game" scene: network time, the platform's game services
// (kept locally), the daily login, the leaderboards, score submission and the error queue with
// its popup.
class OnlineInstaller final : public Engine::IInstaller
{
public:
    OnlineInstaller(Engine::Scene& scene, const GameLaunch& launch) : m_scene(scene), m_launch(launch) {}

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Scene& m_scene;
    GameLaunch m_launch;
};
} // namespace Zarnith
