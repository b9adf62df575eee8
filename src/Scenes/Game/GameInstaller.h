#pragma once
#include <memory>

#include "Platform/Engine/Injection/Installer.h"
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
class GameSettings;
class GameSoundInstaller;

// The composition root of the "Game" scene: every game-wide service, in the order the game-wide
// composition binds them (the save first, then the generator, quests, skins, levels, the game
// controller and navigator, the sound, the flow's own services).
class GameInstaller final : public Engine::IInstaller
{
public:
    GameInstaller(GameSettings& settings, const GameLaunch& launch, Engine::SceneManager& scenes,
                  std::unique_ptr<GameSoundInstaller> sound);
    ~GameInstaller() override;

    void InstallBindings(Engine::Container& container) override;

private:
    void InstallSkins(Engine::Container& container);

    GameSettings& m_settings;
    GameLaunch m_launch;
    Engine::SceneManager& m_scenes;
    std::unique_ptr<GameSoundInstaller> m_sound;
};
} // namespace Zarnith
