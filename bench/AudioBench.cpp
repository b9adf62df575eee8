#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Clock.h"

namespace
{
std::shared_ptr<const Engine::AudioClip> Tone(double seconds, double hertz)
{
    const auto frames = static_cast<std::size_t>(seconds * Engine::Mixer::kSampleRate);
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] = 0.02f * static_cast<float>(std::sin(6.283185307 * hertz * i / 48000.0));
    return std::make_shared<const Engine::AudioClip>("tone", std::move(samples));
}
} // namespace

// One device buffer of 512 frames with 32 voices at assorted pitches, two of them a song pair
// cross-fading, and the music bus moving (ducking). Reported as a fraction of the buffer's 10.7 ms.
static void BM_MixerRender512Frames32Voices(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::Application application(clock);
    application.Step();
    Engine::Mixer& mixer = application.GetService<Engine::Mixer>();
    const auto effect = Tone(1.5, 440.0);
    const auto song = Tone(8.0, 110.0);
    for (int i = 0; i < 30; ++i)
    {
        Engine::VoiceSettings settings;
        settings.loop = true;
        settings.pitch = 0.75f + 0.02f * static_cast<float>(i);
        settings.pan = -0.5f + static_cast<float>(i) / 30.0f;
        mixer.Play(effect, settings);
    }
    std::vector<float> buffer(512 * 2);
    constexpr double kBufferSeconds = 512.0 / Engine::Mixer::kSampleRate;
    int buffers = 0;
    Engine::VoiceHandle outgoing, incoming;
    double rendering = 0.0;
    for (auto _ : state)
    {
        // A fresh two-second cross-fade every 200 buffers keeps ramps running throughout.
        if (buffers % 200 == 0)
        {
            mixer.Stop(outgoing);
            mixer.FadeOutAndStop(incoming, 2.0f);
            outgoing = incoming;
            Engine::VoiceSettings settings;
            settings.loop = true;
            settings.bus = Engine::AudioBus::Music;
            settings.fadeInSeconds = 2.0f;
            incoming = mixer.Play(song, settings);
        }
        mixer.SetBusGain(Engine::AudioBus::Music, buffers % 2 ? 0.2f : 1.0f);
        const auto began = std::chrono::steady_clock::now();
        mixer.Render(std::span<float>(buffer));
        rendering += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        benchmark::DoNotOptimize(buffer.data());
        ++buffers;
    }
    state.counters["voices"] = mixer.ActiveVoices();
    // Render time over the audio time it produced: 0.1 would be a tenth of the device's budget.
    state.counters["fraction_of_buffer"] = rendering / (static_cast<double>(state.iterations()) * kBufferSeconds);
}
BENCHMARK(BM_MixerRender512Frames32Voices);
