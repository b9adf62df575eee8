/*
 * Plays songs by name on one layer of the music player and lowers the global volume while an
 * effect sounds. Each attempt to start a song ends in Started, which keeps m_bgm equal to the last
 * song started or empties it on failure; SetBgm reads that to choose between a plain start and a
 * cross-fade. PlaySfx ducks the music through TemporaryVolume, whose tween is held in m_volumeJob,
 * and then plays the clip. The player's end-of-song event is passed on as a track name.
 */
#include "Audio/AudioManager.h"
#include "Audio/SoundEffect.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Platform/Engine/Tweening/Tweens.h"
#include <stdexcept>

namespace Moltrask
{
namespace
{
constexpr int kBaseLayer = 0;
}

AudioManager::AudioManager(Engine::MusicPlayer& player) : m_grumble(player), m_volume(player.GlobalVolume())
{
    m_songFinishedToken = m_grumble.SongFinished.Add(this, &AudioManager::OnSongFinished);
}

AudioManager::~AudioManager()
{
    // The tween's functions capture this, so it must not run on after the manager is gone.
    m_volumeJob.Kill();
    m_grumble.SongFinished.Remove(m_songFinishedToken);
}

bool AudioManager::PlayFromStart(std::string_view trackName, float fadeDuration)
{
    return Started(m_grumble.PlaySong(trackName, kBaseLayer, fadeDuration) != -1, trackName);
}

bool AudioManager::CrossFade(std::string_view trackName, float fadeDuration)
{
    return Started(m_grumble.CrossFadeToSong(trackName, kBaseLayer, fadeDuration), trackName);
}

bool AudioManager::SetBgm(std::string_view songName)
{
    // An empty m_bgm also follows a failed start or a Stop, so the next song then begins without a
    // cross-fade.
    const bool success = m_bgm.empty()
                             ? m_grumble.PlaySong(songName, kBaseLayer, 0.0f) >= 0
                             : m_grumble.CrossFadeToSong(songName, kBaseLayer, Engine::MusicPlayer::kUseGlobalCrossFadeTime);
    return Started(success, songName);
}

void AudioManager::SetRandomBgm(const std::vector<std::string>& names)
{
    // Checked first, because no valid index can be drawn from an empty list.
    if (names.empty())
        throw std::invalid_argument("AudioManager: SetRandomBgm needs at least one song name");
    Engine::XorShiftRandom random;
    SetBgm(names[static_cast<std::size_t>(random.NextInt(static_cast<int>(names.size())))]);
}

void AudioManager::Pause() { m_grumble.Pause(); }

void AudioManager::Resume() { m_grumble.UnPause(); }

void AudioManager::Stop(float fadeDuration)
{
    m_bgm.clear();
    m_grumble.StopAll(fadeDuration);
}

float AudioManager::CurrentVolume() const { return m_grumble.GlobalVolume(); }

void AudioManager::TemporaryVolume(float newVolume, float duration)
{
    if (m_volumeJob.IsActive())
    {
        // Left where it stands: the next ducking starts from there and returns to the first one's volume.
        m_volumeJob.Kill();
        m_volumeJob = {};
    }
    else
    {
        // Saved only when no ducking is active; during one, the global volume is already the
        // lowered value and would become the one returned to.
        m_oldVolume = m_grumble.GlobalVolume();
    }
    auto getVolume = [this] { return m_grumble.GlobalVolume(); };
    auto setVolume = [this](float volume) { m_grumble.SetGlobalVolume(volume); };
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // For a duration of 2 s: 0.2 s down, 1.6 s held, 0.2 s back. If the music stood at 1.0 and a
    // second call asks for 0.5 while it is at 0.3, it moves to 0.5 and later returns to 1.0.
    sequence.Append(Engine::Tweens::Float(getVolume, setVolume, newVolume, 0.1f * duration))
        .AppendInterval(0.8f * duration)
        .Append(Engine::Tweens::Float(getVolume, setVolume, m_oldVolume, 0.1f * duration));
    // Effects sound in real time, whatever the game's time scale (a pause may stop it).
    sequence.SetUpdate(true);
    // Dropping the finished tween makes the next call save the current volume afresh.
    sequence.OnComplete([this] { m_volumeJob = {}; });
    m_volumeJob = sequence;
}

bool AudioManager::IsDucking() const { return m_volumeJob.IsActive(); }

void AudioManager::PlaySfx(SoundEffect& sfx, float bgmVolume)
{
    // An index of -1 means there is no clip to play, so the music is not ducked either.
    const int index = sfx.GetRandomClipIndex();
    if (index != -1)
        PlaySfx(sfx, index, bgmVolume);
}

void AudioManager::PlaySfx(SoundEffect& sfx, int clipIndex, float bgmVolume)
{
    // The ducking lasts as long as the chosen clip, which is why the index is settled before this
    // call.
    TemporaryVolume(bgmVolume, static_cast<float>(sfx.ClipLength(clipIndex)));
    sfx.Play(clipIndex);
}

// Unlike PlaySfx, leaves the music volume alone.
void AudioManager::PlayLoopSfx(SoundEffect& sfx)
{
    const int index = sfx.GetRandomClipIndex();
    if (index != -1)
        sfx.Play(index);
}

void AudioManager::PlayLoopSfx(SoundEffect& sfx, int clipIndex) { sfx.Play(clipIndex); }

// Looping effects are not stopped through the manager: their owner stops the effect itself.
void AudioManager::StopLoopSfx(SoundEffect&) {}

void AudioManager::OnSongFinished(const Engine::SongDefinition& song) { m_trackFinished.Raise(song.name); }

bool AudioManager::Started(bool success, std::string_view name)
{
    if (!success)
    {
        Engine::Debug::LogWarning("AudioManager: Failed playing {0}", name);
        m_bgm.clear();
        return false;
    }
    m_bgm.assign(name);
    return true;
}
} // namespace Moltrask
