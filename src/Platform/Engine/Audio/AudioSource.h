#pragma once
#include <array>
#include <memory>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
// A component that plays clips through the application's mixer. Play() starts the source's own
// clip (restarting it if it sounds); PlayOneShot() adds overlapping instances of any clip. Volume
// and pitch apply to every instance still sounding, one-shots included; Stop() silences them all.
// Disabling or destroying the component stops it.
class AudioSource : public Component
{
public:
    static constexpr int kMaxOneShots = 16; // beyond this the oldest one-shot is cut

    AudioSource();

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    void SetVolume(float volume); // clamped to [0, 1]
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);   // clamped to the mixer's range
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    float Pan() const { return m_pan; }
    void SetPan(float pan);
    AudioBus Bus() const { return m_bus; }
    void SetBus(AudioBus bus) { m_bus = bus; }
    // Starts the clip whenever the component becomes enabled.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // Plays Clip() from the start (un-pausing the source); nothing without a clip.
    void Play();
    // Plays Clip() with its first sample at that absolute mixer frame (see Mixer::CurrentFrame).
    void PlayScheduled(std::uint64_t startFrame);
    // Adds an instance of the clip at Volume() × volumeScale; it never loops and never cuts another.
    // A start frame (see Mixer::CurrentFrame) places its first sample exactly; 0 is at once.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f,
                     std::uint64_t startFrame = 0);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // Any instance (clip or one-shot) still sounding or paused.
    bool IsPlaying() const;
    // Position of Play()'s clip in seconds (0 when it does not play).
    double Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class Call>
    void ForEachInstance(Call&& call) const;

    Mixer& m_mixer;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_pan = 0.0f;
    bool m_loop = false;
    bool m_playOnAwake = false;
    bool m_paused = false;
    AudioBus m_bus = AudioBus::Effects;
    VoiceHandle m_main;
    std::array<VoiceHandle, kMaxOneShots> m_oneShots{};
    std::array<float, kMaxOneShots> m_oneShotScales{};
    int m_nextOneShot = 0;
};
} // namespace Engine
