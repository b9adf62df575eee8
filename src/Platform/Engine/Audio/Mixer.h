#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/MixerCommandQueue.h"
#include "Platform/Engine/Audio/MixerVoice.h"

namespace Engine
{
// Groups of voices with one gain each: the music player's global volume is the Music bus.
enum class AudioBus : std::uint8_t
{
    Effects,
    Music,
    Count
};

// Names one playing voice; stale handles (the voice ended and its slot was reused) are ignored.
struct VoiceHandle
{
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
    std::uint32_t slot = kNoSlot;
    std::uint32_t generation = 0;
    bool IsValid() const { return slot != kNoSlot; }
    bool operator==(const VoiceHandle&) const = default;
};

struct VoiceSettings
{
    float volume = 1.0f; // linear gain, >= 0
    float pitch = 1.0f;  // playback rate, clamped to [kMinPitch, kMaxPitch]; 2 = an octave up, half as long
    float pan = 0.0f;    // -1 left ... 1 right
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
    // Absolute output frame at which the first sample is written (see CurrentFrame()); 0 or a
    // frame already rendered means as soon as possible. All layers of a song use one value.
    std::uint64_t startFrame = 0;
    float fadeInSeconds = 0.0f; // starts silent and ramps to volume
};

// The software mixer: a fixed pool of voices rendered into interleaved stereo float at 48 kHz.
//
// Threads: every method except Render() belongs to the main thread. Render() runs on the audio
// device's thread when a device is attached (UseDevice), else on the main thread: at the start of
// each frame the mixer renders offline up to the previous frame's real time (one frame of output
// latency), so output frame 0 is the first frame's time, a voice requested during the frame at
// time t starts at frame t × 48000, and a sound scheduled for any moment since the previous frame
// (a tap read by this one) still starts on its own frame.
//
// With a device, the frame heard now is the frame count at the device's last callback plus the
// real time since that callback, smoothed over callbacks: NowFrame().
// The two sides talk through a lock-free single-producer queue of plain commands and per-voice
// atomics; Render() never allocates, locks or logs.
class Mixer : public ApplicationService, public IFrameListener
{
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    static constexpr int kChannels = AudioClip::kChannels;
    static constexpr int kMaxVoices = 128;
    static constexpr int kRequestedDeviceFrames = 512;
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;
    // Gain changes are spread over this many frames so that no step clicks.
    static constexpr int kGainSmoothingFrames = 240;

    explicit Mixer(Application& application);
    ~Mixer() override;

    // Starts a clip; an invalid handle when the clip is null or empty or every voice is busy
    // (the latter logged once as a warning).
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceHandle voice);
    // Ramps the voice to silence over the time, then frees it (0: at once).
    void FadeOutAndStop(VoiceHandle voice, float seconds);
    // Ramps the voice's volume linearly to the target over the time (short changes are smoothed).
    void SetVolume(VoiceHandle voice, float volume, float rampSeconds = 0.0f);
    void SetPitch(VoiceHandle voice, float pitch);
    void SetPan(VoiceHandle voice, float pan);
    void SetLoop(VoiceHandle voice, bool loop);
    void Pause(VoiceHandle voice);
    void Resume(VoiceHandle voice);

    // True from Play() until the voice has ended by itself or was stopped (a scheduled voice that
    // has not begun, and a paused one, are playing).
    bool IsPlaying(VoiceHandle voice) const;
    // True until the audio side has freed the voice: like IsPlaying, and also during the short
    // de-click after Stop() and during FadeOutAndStop().
    bool IsSounding(VoiceHandle voice) const;
    // True once the voice has reached the end of a non-looping clip by itself (not by Stop), for
    // as long as the handle is current (its slot not reused).
    bool HasFinished(VoiceHandle voice) const;
    // Position within the clip in seconds of clip time, as last rendered.
    double PlaybackSeconds(VoiceHandle voice) const;
    int ActiveVoices() const;

    void SetBusGain(AudioBus bus, float gain);
    float BusGain(AudioBus bus) const;
    // The listener's own level of a bus, 0 to 1, multiplied into its gain: fades and ducking of
    // the gain never undo it.
    void SetBusVolume(AudioBus bus, float volume);
    float BusVolume(AudioBus bus) const;

    // Commands given while a batch is open reach the audio thread together, in one render.
    class Batch
    {
    public:
        explicit Batch(Mixer& mixer);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Mixer& m_mixer;
    };

    // Mixes the next frames.size() / 2 frames and advances the output position.
    void Render(std::span<float> interleaved);
    // Offline: renders that many frames into an internal buffer and returns it (valid until the
    // next call). For tests and the headless audio output.
    std::span<const float> Render(int frames);
    // Offline, at the end of a run: renders what the frames so far asked for and that many
    // seconds past the last frame's time (the output lags the frames by one).
    void RenderPastNow(double seconds);

    // A device now pulls the output through Render(); the frame loop stops rendering offline.
    void UseDevice(int bufferFrames);
    // Back to offline rendering at each frame (the device was closed).
    void DetachDevice();
    bool HasDevice() const { return m_deviceFrames.load(std::memory_order_acquire) > 0; }
    // False when what is mixed reaches no one: no device could be opened, or its driver throws the
    // sound away. Offline rendering (headless runs, their recorded output) stands for a listener.
    void SetOutputAudible(bool audible) { m_outputAudible = audible; }
    bool IsOutputAudible() const { return m_outputAudible; }
    // The frames per device buffer (0 offline): a sample waits up to this long before it is heard.
    int DeviceBufferFrames() const { return m_deviceFrames.load(std::memory_order_acquire); }
    // The absolute output frame that the next Render() writes first.
    std::uint64_t CurrentFrame() const { return m_renderedFrames.load(std::memory_order_acquire); }
    // The device's last callback: the first frame it asked for, and when (steady clock seconds);
    // sequence 0 before the first one.
    struct DeviceCallback
    {
        std::uint64_t sequence = 0;
        std::uint64_t frame = 0;
        double steadySeconds = 0.0;
    };
    DeviceCallback LastDeviceCallback() const;
    // The output frame heard at the present frame's real time (offline: the frame's time itself).
    std::uint64_t NowFrame() const { return m_nowFrame; }
    // The output frame heard `seconds` (real, possibly negative) after the present frame's time;
    // never one already written.
    std::uint64_t FrameAfter(double seconds) const;
    // Frames between the last Play() request and the frame its first sample was written at
    // (scheduled starts excluded); with DeviceBufferFrames() this gives the audio lag.
    std::uint64_t LastStartDelayFrames() const { return m_lastStartDelay.load(std::memory_order_acquire); }

    // Offline capture of everything the frame loop renders, from CurrentFrame() on; reserves room
    // for the given seconds up front (it grows, with allocation, beyond that).
    void StartCapture(double reserveSeconds);
    void StopCapture();
    std::span<const float> Captured() const { return m_capture; }
    std::uint64_t CaptureStartFrame() const { return m_captureStart; }

    void OnFrameStage(FrameStage stage) override;

private:
    void Send(const MixerCommand& command);
    void SendBusGain(AudioBus bus);
    void SendVoiceCommand(VoiceHandle voice, MixerCommandType type, float value = 0.0f, float seconds = 0.0f,
                          bool flag = false);
    // Applies the commands due by the output frame; answers the frame of the next one held back.
    std::uint64_t ApplyCommandsUpTo(std::uint64_t frame);
    void Apply(const MixerCommand& command);
    void RenderOfflineUntil(double realtimeSeconds);
    void UpdateNowFrame();
    bool IsCurrent(VoiceHandle voice) const;
    void ReleaseEndedSlots();
    // No voice sounds and every bus gain is at its target.
    bool IsSilent() const;

    Application& m_application;
    MixerCommandQueue m_queue;
    int m_batchDepth = 0;

    // Main thread.
    std::vector<std::shared_ptr<const AudioClip>> m_slotClips;
    std::vector<std::uint32_t> m_slotGenerations;
    std::vector<std::uint8_t> m_slotStopped; // Stop() asked; the audio side frees it soon
    std::array<float, static_cast<int>(AudioBus::Count)> m_busGains{};
    std::array<float, static_cast<int>(AudioBus::Count)> m_busVolumes{};
    std::uint32_t m_nextSlot = 0;
    bool m_warnedVoicesFull = false;
    bool m_outputAudible = true;
    bool m_warnedQueueFull = false;
    std::vector<float> m_offlineBuffer;
    std::vector<float> m_capture;
    std::uint64_t m_captureStart = 0;
    bool m_capturing = false;
    double m_previousFrameRealtime = 0.0;
    std::uint64_t m_nowFrame = 0;
    // Device: its recent callbacks (first frame, steady time), newest before m_callbackHead.
    struct CallbackPoint
    {
        double frame = 0.0;
        double time = 0.0;
    };
    std::array<CallbackPoint, 64> m_callbackHistory{};
    std::size_t m_callbackHead = 0;
    std::size_t m_callbackCount = 0;
    std::uint64_t m_seenSequence = 0;

    // Audio thread.
    // Changes waiting for their frame (offline), in the order given; starts wait on their own.
    std::array<MixerCommand, 512> m_waiting{};
    std::size_t m_waitingCount = 0;
    std::array<MixerVoice, kMaxVoices> m_voices;
    std::vector<float> m_busBuffers; // one chunk per bus
    std::array<float, static_cast<int>(AudioBus::Count)> m_busCurrent{};
    std::array<float, static_cast<int>(AudioBus::Count)> m_busTarget{};

    // Shared.
    std::array<std::atomic<std::uint32_t>, kMaxVoices> m_endedGeneration{};   // voice freed by the audio side
    std::array<std::atomic<std::uint32_t>, kMaxVoices> m_finishedGeneration{}; // ended by itself
    std::array<std::atomic<double>, kMaxVoices> m_positions{};
    std::atomic<std::uint64_t> m_renderedFrames{0};
    std::atomic<std::uint64_t> m_lastStartDelay{0};
    std::atomic<int> m_deviceFrames{0};
    // The device's last callback: its first frame and when it came (steady clock seconds).
    std::atomic<std::uint64_t> m_callbackSequence{0};
    std::atomic<std::uint64_t> m_callbackFrame{0};
    std::atomic<double> m_callbackTime{0.0};
};
} // namespace Engine
