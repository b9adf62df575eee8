#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Engine
{
class AudioClip;

enum class MixerCommandType : std::uint8_t
{
    Start,
    Stop,
    FadeOutAndStop,
    SetVolume,
    SetPitch,
    SetPan,
    SetLoop,
    Pause,
    Resume,
    SetBusGain
};

// One instruction from the main thread to the audio thread; plain data, copied through the queue.
struct MixerCommand
{
    MixerCommandType type = MixerCommandType::Stop;
    std::uint8_t bus = 0;
    bool flag = false; // loop for Start and SetLoop
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    const AudioClip* clip = nullptr; // Start: kept alive by the main thread until the voice ends
    float value = 0.0f;              // volume, pitch, pan or gain
    float seconds = 0.0f;            // ramp or fade length
    float pitch = 1.0f;              // Start
    float pan = 0.0f;                // Start
    std::uint64_t frame = 0;         // Start: the scheduled output frame, 0 for at once
    std::uint64_t requested = 0;     // Start: the output frame current when it was asked for
    std::uint64_t at = 0;            // the output frame it takes effect at (offline), 0 for at once
};

// A bounded single-producer single-consumer ring. The producer may stage several commands and make
// them visible at once with Publish(), so that a batch is applied within one render.
class MixerCommandQueue
{
public:
    static constexpr std::size_t kCapacity = 4096;

    // Producer: false when the ring is full (the command is dropped).
    bool Push(const MixerCommand& command);
    void Publish();
    // Consumer: false when nothing published is left.
    bool Pop(MixerCommand& command);

private:
    std::array<MixerCommand, kCapacity> m_ring{};
    std::size_t m_staged = 0; // producer only
    alignas(64) std::atomic<std::size_t> m_write{0};
    alignas(64) std::atomic<std::size_t> m_read{0};
};
} // namespace Engine
