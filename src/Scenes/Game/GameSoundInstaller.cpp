/*
 * Sets up sound in two steps: the constructor loads the audio settings and creates the scene
 * objects, and InstallBindings later hands the results to the container. The settings live in one
 * shared object that the constructor fills in place, so the effects are populated from the same
 * object that is bound afterwards. The inner audio installer is made last because it needs both
 * the effects and the music player, and it adds its bindings through this one.
 */
#include "Scenes/Game/GameSoundInstaller.h"

#include "Audio/AudioSettings.h"
#include "Audio/BgmController.h"
#include "Audio/CommonSfx.h"
#include "Audio/DrumSystem.h"
#include "Scenes/Game/GameAudioInstaller.h"
#include "Audio/VolumePreference.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"

namespace Zarnith
{
GameSoundInstaller::GameSoundInstaller(Engine::Scene& scene) : m_settings(std::make_shared<AudioSettings>())
{
    // Either outcome assigns into the object allocated in the initializer list, so m_settings is
    // never null below. An exception of another type still leaves the constructor.
    try
    {
        *m_settings = AudioSettings::Load(AudioSettings::DefaultPath());
    }
    catch (const AudioSettingsError& error)
    {
        // A damaged sound file must not keep the game from starting: it plays without effects.
        Engine::Debug::LogError("{0}; the game plays without its sound effects", error.what());
        *m_settings = AudioSettings();
    }
    Engine::ClipLibrary& clips = Engine::Application::Current().GetService<Engine::ClipLibrary>();
    const auto resolve = [&clips](std::string_view name) { return clips.Get(name); };
    m_commonSfx = &scene.CreateObject("CommonSfx").AddComponent<CommonSfx>();
    m_settings->Populate(*m_commonSfx, scene, resolve);
    auto& musicPlayer = scene.CreateObject("MusicPlayer").AddComponent<Engine::MusicPlayer>();
    musicPlayer.LoadCatalog();
    m_audio = std::make_unique<GameAudioInstaller>(*m_commonSfx, musicPlayer);
}

GameSoundInstaller::~GameSoundInstaller() = default;

void GameSoundInstaller::InstallBindings(Engine::Container& container)
{
    container.BindInstance(m_settings);
    // The playlists and the drum part are also bound under their own types, so their users need
    // not take the whole settings object.
    container.BindInstance(std::make_shared<BgmController::Settings>(m_settings->Playlists));
    container.BindInstance(std::make_shared<DrumSystem::Settings>(m_settings->Drum));
    m_audio->InstallBindings(container);
    container.Bind<VolumePreference>()
        .FromFactory([](Engine::Container&) {
            return std::make_shared<VolumePreference>(Engine::Application::Current().GetService<Engine::Mixer>());
        })
        .NonLazy();
}
} // namespace Zarnith
