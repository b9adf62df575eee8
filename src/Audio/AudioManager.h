#pragma once
#include "Audio/IAudioManager.h"
#include "Platform/Engine/Tweening/Tween.h"
#include <string>
#include <vector>

namespace Engine
{
class MusicPlayer;
struct SongDefinition;
} // namespace Engine

namespace Moltrask
{
class SoundEffect;

// The one façade between the game and the layered music player: songs by name, their end, and the
// ducking of the music while an effect sounds.
class AudioManager final : public IAudioManager
{
public:
    explicit AudioManager(Engine::MusicPlayer& player);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    bool PlayFromStart(std::string_view trackName, float fadeDuration) override;
    bool CrossFade(std::string_view trackName, float fadeDuration) override;
    void Pause() override;
    void Resume() override;
    void Stop(float fadeDuration) override;
    Event<const std::string&>& TrackFinished() override { return m_trackFinished; }

    // Cross-fades when a song was started before, else plays from the start without fade.
    bool SetBgm(std::string_view songName);
    void SetRandomBgm(const std::vector<std::string>& names);

    // Empty when no song was started successfully since the last stop or failure.
    const std::string& Bgm() const { return m_bgm; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = volume; }
    float CurrentVolume() const;

    // Lowers the music to newVolume for the duration (10 % down, 80 % held, 10 % back up); an
    // overlapping call extends the low volume and still returns to the volume before the first.
    void TemporaryVolume(float newVolume, float duration);
    bool IsDucking() const;

    void PlaySfx(SoundEffect& sfx, float bgmVolume);
    void PlaySfx(SoundEffect& sfx, int clipIndex, float bgmVolume);
    void PlayLoopSfx(SoundEffect& sfx);
    void PlayLoopSfx(SoundEffect& sfx, int clipIndex);
    void StopLoopSfx(SoundEffect& sfx);

private:
    void OnSongFinished(const Engine::SongDefinition& song);
    bool Started(bool success, std::string_view name);

    Engine::MusicPlayer& m_grumble;
    Event<const std::string&> m_trackFinished;
    std::string m_bgm;
    float m_volume;
    Engine::Tween m_volumeJob;
    float m_oldVolume = 1.0f;
    EventToken m_songFinishedToken;
};
} // namespace Moltrask
