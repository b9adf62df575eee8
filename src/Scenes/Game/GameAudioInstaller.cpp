/*
 * Binds the two sound objects it was given, the audio manager, the two players and the
 * background-music controller, then queues the step that joins the common effects to the audio
 * manager.
 */
#include "Scenes/Game/GameAudioInstaller.h"
#include "Audio/AudioManager.h"
#include "Audio/BgmController.h"
#include "Audio/CommonSfx.h"
#include "Audio/PlaylistPlayer.h"
#include "Audio/TrackPlayer.h"
#include "Flow/GameController.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Injection/Container.h"

namespace Zarnith
{
void GameAudioInstaller::InstallBindings(Engine::Container& container)
{
    container.BindInstance(m_commonSfx);
    container.BindInstance(m_musicPlayer);
    container.Bind<Moltrask::AudioManager>();
    container.Bind<Moltrask::IAudioManager>().To<Moltrask::AudioManager>();
    container.Bind<Moltrask::ITrackPlayer>().To<Moltrask::TrackPlayer>();
    container.Bind<Moltrask::IPlaylistPlayer>().To<Moltrask::PlaylistPlayer>();
    container.Bind<BgmController>().NonLazy();
    // Queued because resolving the audio manager needs its binding in place. The lambda captures
    // this, so the installer must still exist when the queue runs.
    container.QueueForInject([this](Engine::Container& c) { m_commonSfx.Initialize(c.Resolve<Moltrask::AudioManager>()); });
}
} // namespace Zarnith
