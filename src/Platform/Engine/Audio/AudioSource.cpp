/*
 * Plays clips through the shared mixer by holding voice handles: one for the source's own clip and
 * a fixed set of slots for one-shots. The volume, pitch and pan setters store the clamped value,
 * then push it to the voices still playing through ForEachInstance; a voice started later takes it
 * from its settings. Pausing, stopping and IsPlaying use the same walk.
 */
#include "Platform/Engine/Audio/AudioSource.h"

#include <algorithm>

namespace Engine
{
AudioSource::AudioSource() : m_mixer(Application::Current().GetService<Mixer>()) {}

// Passes over voices that ended or were stopped, and gives the call the voice's own volume scale,
// which is 1 for the main clip.
template <class Call>
void AudioSource::ForEachInstance(Call&& call) const
{
    if (m_mixer.IsPlaying(m_main))
        call(m_main, 1.0f);
    for (int i = 0; i < kMaxOneShots; ++i)
        if (m_mixer.IsPlaying(m_oneShots[i]))
            call(m_oneShots[i], m_oneShotScales[i]);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // The scale keeps a one-shot's relative level: one started at 0.5 goes to 0.4 when the source
    // is set to 0.8.
    ForEachInstance([this](VoiceHandle voice, float scale) { m_mixer.SetVolume(voice, m_volume * scale); });
}

void AudioSource::SetPitch(float pitch)
{
    m_pitch = std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
    ForEachInstance([this](VoiceHandle voice, float) { m_mixer.SetPitch(voice, m_pitch); });
}

void AudioSource::SetLoop(bool loop)
{
    m_loop = loop;
    // Sent to the main voice alone, since one-shots do not take m_loop.
    m_mixer.SetLoop(m_main, loop);
}

void AudioSource::SetPan(float pan)
{
    m_pan = std::clamp(pan, -1.0f, 1.0f);
    ForEachInstance([this](VoiceHandle voice, float) { m_mixer.SetPan(voice, m_pan); });
}

void AudioSource::Play() { PlayScheduled(0); }

void AudioSource::PlayScheduled(std::uint64_t startFrame)
{
    // This resumes paused one-shots as well, not just the main clip.
    if (m_paused)
        UnPause();
    // Stopping comes before the clip test, so a source whose clip was set to null still falls
    // silent.
    m_mixer.Stop(m_main);
    m_main = {};
    if (!m_clip)
        return;
    VoiceSettings settings;
    settings.volume = m_volume;
    settings.pitch = m_pitch;
    settings.pan = m_pan;
    settings.loop = m_loop;
    settings.bus = m_bus;
    settings.startFrame = startFrame;
    m_main = m_mixer.Play(m_clip, settings);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale, std::uint64_t startFrame)
{
    if (!clip)
        return;
    // A free instance slot, else the oldest one is cut.
    int slot = -1;
    for (int i = 0; i < kMaxOneShots && slot < 0; ++i)
    {
        const int candidate = (m_nextOneShot + i) % kMaxOneShots;
        if (!m_mixer.IsPlaying(m_oneShots[candidate]))
            slot = candidate;
    }
    if (slot < 0)
    {
        slot = m_nextOneShot;
        m_mixer.Stop(m_oneShots[slot]);
    }
    m_nextOneShot = (slot + 1) % kMaxOneShots;
    VoiceSettings settings;
    settings.volume = m_volume * std::max(0.0f, volumeScale);
    settings.pitch = m_pitch;
    settings.pan = m_pan;
    settings.bus = m_bus;
    settings.startFrame = startFrame;
    m_oneShots[slot] = m_mixer.Play(clip, settings);
    m_oneShotScales[slot] = std::max(0.0f, volumeScale);
    // A one-shot added to a paused source waits with the others until UnPause.
    if (m_paused)
        m_mixer.Pause(m_oneShots[slot]);
}

void AudioSource::Stop()
{
    ForEachInstance([this](VoiceHandle voice, float) { m_mixer.Stop(voice); });
    m_main = {};
    m_oneShots.fill({});
    m_paused = false;
}

void AudioSource::Pause()
{
    m_paused = true;
    ForEachInstance([this](VoiceHandle voice, float) { m_mixer.Pause(voice); });
}

void AudioSource::UnPause()
{
    m_paused = false;
    ForEachInstance([this](VoiceHandle voice, float) { m_mixer.Resume(voice); });
}

bool AudioSource::IsPlaying() const
{
    bool playing = false;
    ForEachInstance([&playing](VoiceHandle, float) { playing = true; });
    return playing;
}

double AudioSource::Time() const { return m_mixer.PlaybackSeconds(m_main); }

void AudioSource::OnEnable()
{
    if (m_playOnAwake)
        Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }
} // namespace Engine
