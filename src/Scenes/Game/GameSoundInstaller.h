#pragma once
#include <memory>

#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
class AudioSettings;
class CommonSfx;
class GameAudioInstaller;

// The "Game" scene's sound: makes the common effects from the designer's audio settings and the
// layered music player with its song catalog, then binds them with the audio manager, the players
// and the background-music controller. The settings stay bound for the gameplay scene's effects.
class GameSoundInstaller final : public Engine::IInstaller
{
public:
    // Builds the scene objects now; unusable audio settings are logged and leave the effects silent.
    explicit GameSoundInstaller(Engine::Scene& scene);
    ~GameSoundInstaller() override;

    void InstallBindings(Engine::Container& container) override;

private:
    std::shared_ptr<AudioSettings> m_settings;
    CommonSfx* m_commonSfx = nullptr;
    std::unique_ptr<GameAudioInstaller> m_audio;
};
} // namespace Zarnith
