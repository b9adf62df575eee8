#pragma once
#include <cstdint>

#include "Platform/Engine/Audio/MixerCommandQueue.h"

namespace Engine
{
class AudioClip;

// The audio thread's state of one voice: position, rate, gains and their ramps. Mix() adds the
// voice into a stereo buffer with linear interpolation between the clip's frames.
class MixerVoice
{
public:
    enum class Outcome
    {
        Sounding,
        Finished, // reached the end of a non-looping clip
        Stopped   // a stop or fade-out completed
    };

    void Start(const MixerCommand& command);
    void Apply(const MixerCommand& command, int smoothingFrames);
    void Release() { m_clip = nullptr; }

    bool IsActive() const { return m_clip != nullptr; }
    std::uint32_t Generation() const { return m_generation; }
    std::uint8_t Bus() const { return m_bus; }
    double PositionSeconds() const;

    // Adds `frames` frames into `out` (interleaved stereo), the first of them being output frame
    // `chunkStart`. `startedAt` receives the output frame of the first sample when it starts here.
    Outcome Mix(float* out, int frames, std::uint64_t chunkStart, std::uint64_t& startedAt, bool& startedNow);
    std::uint64_t RequestFrame() const { return m_requestFrame; }
    bool IsScheduled() const { return m_scheduled; }

private:
    void RampVolumeTo(float target, int frames);
    void SetPan(float pan);

    const AudioClip* m_clip = nullptr;
    std::uint32_t m_generation = 0;
    std::uint8_t m_bus = 0;
    bool m_loop = false;
    bool m_started = false;
    bool m_scheduled = false;
    bool m_stopAtSilence = false;
    bool m_stopNow = false;
    bool m_paused = false;
    double m_position = 0.0;
    double m_step = 1.0;
    std::uint64_t m_startFrame = 0;
    std::uint64_t m_requestFrame = 0;
    float m_gainLeft = 1.0f;
    float m_gainRight = 1.0f;
    float m_volume = 1.0f;
    float m_volumeTarget = 1.0f;
    float m_volumeStep = 0.0f;
    int m_volumeRampFrames = 0;
    // Pausing ramps this to 0 (and resuming back to 1) so that neither clicks.
    float m_pauseGain = 1.0f;
    float m_pauseStep = 0.0f;
};
} // namespace Engine
