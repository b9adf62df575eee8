#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class MusicPlayer;
}

namespace Zarnith
{
class CommonSfx;

// The game-wide sound: the "Game" scene's common effects and music player, the audio manager
// (also as IAudioManager), the track and playlist players and the eager background-music
// controller. The controller's playlists (BgmController::Settings) come from the settings asset.
class GameAudioInstaller final : public Engine::IInstaller
{
public:
    GameAudioInstaller(CommonSfx& commonSfx, Engine::MusicPlayer& musicPlayer)
        : m_commonSfx(commonSfx), m_musicPlayer(musicPlayer)
    {
    }

    void InstallBindings(Engine::Container& container) override;

private:
    CommonSfx& m_commonSfx;
    Engine::MusicPlayer& m_musicPlayer;
};
} // namespace Zarnith
