#pragma once
#include "Platform/Engine/Injection/Installer.h"
#include "Scenes/Game/GameLaunch.h"

namespace Zarnith
{
// The game-wide part of replays: every run's seed, the session every run's replay shares and
// the player's library of best runs.
class ReplayInstaller final : public Engine::IInstaller
{
public:
    explicit ReplayInstaller(const GameLaunch& launch) : m_launch(launch) {}
    void InstallBindings(Engine::Container& container) override;

private:
    GameLaunch m_launch;
};
} // namespace Zarnith
