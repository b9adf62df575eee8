/*
 * Renders one voice: Start loads its state from a command, Apply alters that state, and Mix adds
 * the resulting samples to a stereo buffer. Volume and pause changes on a started voice become
 * ramps that Mix advances frame by frame, while pitch, pan and loop changes take hold at the next
 * mixed frame. Start must come before Mix, with a clip of at least one frame that stays alive,
 * because only a raw pointer is kept.
 */
#include "Platform/Engine/Audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Audio/AudioClip.h"

namespace Engine
{
namespace
{
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

int SecondsToFrames(float seconds)
{
    // The negated test also turns NaN into 0; the cap of 3600 seconds keeps the result, at most
    // 172,800,000 frames, within a 32-bit int.
    if (!(seconds > 0.0f))
        return 0;
    return static_cast<int>(std::lround(std::min(seconds, 3600.0f) * AudioClip::kSampleRate));
}
} // namespace

void MixerVoice::Start(const MixerCommand& command)
{
    m_clip = command.clip;
    m_generation = command.generation;
    m_bus = command.bus;
    m_loop = command.flag;
    m_started = false;
    m_scheduled = command.frame > 0;
    m_stopAtSilence = false;
    m_stopNow = false;
    m_paused = false;
    m_position = 0.0;
    m_step = std::clamp(command.pitch, kMinPitch, kMaxPitch);
    m_startFrame = command.frame;
    m_requestFrame = command.requested;
    SetPan(command.pan);
    m_pauseGain = 1.0f;
    m_pauseStep = 0.0f;
    m_volumeTarget = std::max(0.0f, command.value);
    const int fadeFrames = SecondsToFrames(command.seconds);
    m_volume = fadeFrames > 0 ? 0.0f : m_volumeTarget;
    RampVolumeTo(m_volumeTarget, fadeFrames);
}

void MixerVoice::Apply(const MixerCommand& command, int smoothingFrames)
{
    switch (command.type)
    {
    case MixerCommandType::Stop:
    case MixerCommandType::FadeOutAndStop:
    {
        // A voice that is silent anyway (not begun, paused) stops at once.
        if (!m_started || m_paused)
        {
            m_stopNow = true;
            return;
        }
        const int frames = command.type == MixerCommandType::Stop ? 0 : SecondsToFrames(command.seconds);
        m_stopAtSilence = true;
        RampVolumeTo(0.0f, std::max(frames, smoothingFrames));
        return;
    }
    case MixerCommandType::SetVolume:
        // A new ramp would replace the one leading to silence, and the voice would then stop at
        // the new volume.
        if (m_stopAtSilence)
            return;
        // Before the first sample there is nothing to smooth, so a change without a ramp applies
        // at once.
        RampVolumeTo(std::max(0.0f, command.value),
                     m_started ? std::max(SecondsToFrames(command.seconds), smoothingFrames) : SecondsToFrames(command.seconds));
        return;
    case MixerCommandType::SetPitch:
        m_step = std::clamp(command.value, kMinPitch, kMaxPitch);
        return;
    case MixerCommandType::SetPan:
        SetPan(command.value);
        return;
    case MixerCommandType::SetLoop:
        m_loop = command.flag;
        return;
    case MixerCommandType::Pause:
        if (m_paused)
            return;
        m_paused = true;
        // A voice already sounding keeps mixing, and moving through the clip, until m_pauseGain
        // reaches 0.
        if (m_started)
            m_pauseStep = -1.0f / static_cast<float>(smoothingFrames);
        else
            m_pauseGain = 0.0f;
        return;
    case MixerCommandType::Resume:
        if (!m_paused)
            return;
        m_paused = false;
        // Resuming midway through a pause climbs from the gain reached so far, so 0.5 needs only
        // half of smoothingFrames.
        if (m_started)
            m_pauseStep = 1.0f / static_cast<float>(smoothingFrames);
        else
            m_pauseGain = 1.0f;
        return;
    case MixerCommandType::Start:
    case MixerCommandType::SetBusGain:
        return;
    }
}

void MixerVoice::RampVolumeTo(float target, int frames)
{
    m_volumeTarget = target;
    if (frames <= 0)
    {
        m_volume = target;
        m_volumeRampFrames = 0;
        m_volumeStep = 0.0f;
        return;
    }
    m_volumeRampFrames = frames;
    // From volume 0.6 to 0 over 240 frames the step is -0.0025.
    m_volumeStep = (target - m_volume) / static_cast<float>(frames);
}

void MixerVoice::SetPan(float pan)
{
    // A pan of 0.5 gives 0.5 on the left and 1 on the right; the clamp keeps both gains from going
    // negative.
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Balance: the centre keeps both channels at unity gain.
    m_gainLeft = pan > 0.0f ? 1.0f - pan : 1.0f;
    m_gainRight = pan < 0.0f ? 1.0f + pan : 1.0f;
}

double MixerVoice::PositionSeconds() const { return m_position / AudioClip::kSampleRate; }

// Samples are added to out, so it must be initialised beforehand. startedAt is written only when
// startedNow comes back true.
MixerVoice::Outcome MixerVoice::Mix(float* out, int frames, std::uint64_t chunkStart, std::uint64_t& startedAt,
                                    bool& startedNow)
{
    startedNow = false;
    if (m_stopNow)
        return Outcome::Stopped;
    if (m_paused && m_pauseGain <= 0.0f)
        return Outcome::Sounding;
    int begin = 0;
    if (!m_started)
    {
        // With chunkStart 1000 and 256 frames, a start at 1100 gives begin 100, one at 1256 waits
        // for a later chunk, and one at 900 begins at once.
        if (m_scheduled && m_startFrame > chunkStart)
        {
            if (m_startFrame >= chunkStart + static_cast<std::uint64_t>(frames))
                return Outcome::Sounding;
            begin = static_cast<int>(m_startFrame - chunkStart);
        }
        m_started = true;
        startedNow = true;
        startedAt = chunkStart + static_cast<std::uint64_t>(begin);
    }

    const float* data = m_clip->Data();
    const std::size_t length = m_clip->Frames();
    const double end = static_cast<double>(length);
    for (int i = begin; i < frames; ++i)
    {
        // Linear interpolation: position 10.25 blends three quarters of frame 10 with a quarter of
        // frame 11.
        const std::size_t index = static_cast<std::size_t>(m_position);
        const float fraction = static_cast<float>(m_position - static_cast<double>(index));
        std::size_t next = index + 1;
        // Past the last frame a loop blends into frame 0, and a single pass repeats the last frame
        // instead of reading beyond the data.
        if (next >= length)
            next = m_loop ? 0 : index;
        const float left = data[2 * index] + (data[2 * next] - data[2 * index]) * fraction;
        const float right = data[2 * index + 1] + (data[2 * next + 1] - data[2 * index + 1]) * fraction;
        const float gain = m_volume * m_pauseGain;
        out[2 * i] += left * gain * m_gainLeft;
        out[2 * i + 1] += right * gain * m_gainRight;

        // The last ramp frame assigns the target itself, so rounding in the added steps leaves no
        // residue.
        if (m_volumeRampFrames > 0 && --m_volumeRampFrames == 0)
            m_volume = m_volumeTarget;
        else if (m_volumeRampFrames > 0)
            m_volume += m_volumeStep;
        if (m_stopAtSilence && m_volumeRampFrames == 0)
            return Outcome::Stopped;

        if (m_pauseStep != 0.0f)
        {
            m_pauseGain += m_pauseStep;
            if (m_pauseGain <= 0.0f)
            {
                m_pauseGain = 0.0f;
                m_pauseStep = 0.0f;
                return Outcome::Sounding; // paused: the position stays here
            }
            if (m_pauseGain >= 1.0f)
            {
                m_pauseGain = 1.0f;
                m_pauseStep = 0.0f;
            }
        }

        m_position += m_step;
        if (m_position >= end)
        {
            if (!m_loop)
                return Outcome::Finished;
            // A step may exceed the length of a very short clip, so one subtraction might not be
            // enough: position 10 in a 4-frame clip wraps to 2.
            m_position = std::fmod(m_position, end);
        }
    }
    return Outcome::Sounding;
}
} // namespace Engine
