/*
 * Starts clip variants as one-shots on an audio source and limits how often and how densely they
 * sound. Play picks a random index, subject to the master delay, and passes it to PlayScheduled,
 * which applies the variant's own limits. Those rest on the play book, a list of start times per
 * clip in game time. An accepted start is added there and reported to the journal if one exists.
 */
#include "Audio/SoundEffect.h"
#include "Audio/SoundEffectJournal.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include <algorithm>
#include <cmath>

namespace Moltrask
{
namespace
{
Engine::XorShiftRandom& Random()
{
    static Engine::XorShiftRandom s_random;
    return s_random;
}

double Now() { return Engine::Application::Current().GetTime().Time(); }
} // namespace

void SoundEffect::SetClips(std::vector<ClipVariant> clips)
{
    m_clips = std::move(clips);
    m_playBook.clear();
    // Start times are kept by clip index, so they mean nothing for a new set of clips.
    m_playBookBuilt = false;
}

void SoundEffect::Setup()
{
    m_source = GetGameObject().GetComponent<Engine::AudioSource>();
    if (!m_source)
        return;
    m_playOnEnable = m_source->PlayOnAwake();
    // The component takes over the start-on-wake flag, so that start passes through the limits in
    // Play.
    m_source->SetPlayOnAwake(false);
}

int SoundEffect::GetRandomClipIndex()
{
    // With a last play at 10.0 and a master delay of 0.5, this gives -1 until 10.5. Only the
    // random pick checks it; a play by index skips the master delay.
    if (m_clips.empty() || Now() < m_lastTimePlayed + m_masterDelay)
        return -1;
    return Random().NextInt(static_cast<int>(m_clips.size()));
}

bool SoundEffect::Play()
{
    const int index = GetRandomClipIndex();
    return index >= 0 && Play(index);
}

bool SoundEffect::PlayScheduled(int index, double delaySeconds)
{
    if (index < 0 || index >= static_cast<int>(m_clips.size()))
    {
        Engine::Debug::LogWarning("Clip with index {0} doesn't exist", index);
        return false;
    }
    if (!m_source)
        return false;
    EnsurePlayBook();
    Engine::Application& application = Engine::Application::Current();
    const bool scheduled = delaySeconds != 0.0;
    // The delay is in real seconds but the history is in game time: 0.5 s at time scale 2 counts
    // as 1.0 later.
    const double now = Now() + (scheduled ? delaySeconds * application.GetTime().TimeScale() : 0.0);
    const ClipVariant& variant = m_clips[static_cast<std::size_t>(index)];
    std::vector<double>& history = m_playBook[static_cast<std::size_t>(index)];

    if (!history.empty() && now < history.back() + variant.Delay)
        return false;
    if (!history.empty())
    {
        // A start counts as sounding for one clip length: with a 2 s clip at time 10, starts
        // before 8 are dropped. This must come before the cap check, or finished instances would
        // use up the cap.
        const double expiry = now - ClipLength(index);
        const auto firstLive = std::find_if(history.begin(), history.end(), [expiry](double t) { return t >= expiry; });
        history.erase(history.begin(), firstLive);
    }
    // A cap of 0 or less means no limit.
    if (variant.HardCap > 0 && static_cast<int>(history.size()) >= variant.HardCap)
        return false;

    const float pitch = RandomRange(variant.MinPitch, variant.MaxPitch);
    const float volume = RandomRange(variant.MinVolume, variant.MaxVolume);
    m_source->SetPitch(pitch);
    m_source->SetVolume(1.0f);
    const Engine::Mixer& mixer = application.GetService<Engine::Mixer>();
    const std::uint64_t startFrame = scheduled ? mixer.FrameAfter(delaySeconds) : 0;
    m_source->PlayOneShot(variant.Clip, volume, startFrame);

    history.push_back(now);
    m_lastTimePlayed = now;
    if (SoundEffectJournal* journal = application.FindService<SoundEffectJournal>())
        journal->Record(variant.Clip, scheduled ? startFrame : std::max(mixer.NowFrame(), mixer.CurrentFrame()));
    return true;
}

void SoundEffect::Stop()
{
    if (m_source)
        m_source->Stop();
}

double SoundEffect::ClipLength(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_clips.size()))
        return 0.0;
    const auto& clip = m_clips[static_cast<std::size_t>(index)].Clip;
    return clip ? clip->Length() : 0.0;
}

void SoundEffect::OnEnable()
{
    if (m_playOnEnable)
        Play();
}

void SoundEffect::EnsurePlayBook()
{
    if (m_playBookBuilt)
        return;
    m_playBook.resize(m_clips.size());
    for (std::size_t i = 0; i < m_clips.size(); ++i)
        m_playBook[i].reserve(static_cast<std::size_t>(std::max(m_clips[i].HardCap, 0)) + 8);
    m_playBookBuilt = true;
}

float SoundEffect::RandomRange(float min, float max)
{
    return Random().Range(min, max);
}
} // namespace Moltrask
