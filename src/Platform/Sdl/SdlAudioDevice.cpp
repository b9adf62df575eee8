/*
 * Opens SDL's default audio output and feeds it from the mixer through a callback. Open starts the
 * audio subsystem if needed, opens the device, tells the mixer the buffer size and whether it is
 * heard, and only then starts playback. Close releases the device before the subsystem, and may be
 * called when nothing is open.
 */
#include "Platform/Sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <span>
#include <string_view>

#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Debug.h"

namespace Engine
{
namespace
{
// SDL's drivers that take the sound and play it to nobody.
bool DriverIsSilent(const char* driver)
{
    // A string_view must not be built from null, which SDL returns when no audio driver is
    // initialized.
    const std::string_view name = driver != nullptr ? driver : "";
    return name == "dummy" || name == "disk";
}
} // namespace

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : m_mixer(mixer) {}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open()
{
    if (m_device != 0)
        return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO))
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            Debug::LogWarning("Audio: no audio output ({0}); the game runs silent", SDL_GetError());
            m_mixer.SetOutputAudible(false);
            return false;
        }
        // Remembers that this object started the subsystem, so Close leaves one that was already
        // running alone.
        m_initializedSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = Mixer::kRequestedDeviceFrames;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the buffer size may differ: SDL converts rate, format and channels for us.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (m_device == 0)
    {
        Debug::LogWarning("Audio: cannot open the audio device ({0}); the game runs silent", SDL_GetError());
        // No device is open here, so this only gives back the subsystem if this object started it.
        Close();
        m_mixer.SetOutputAudible(false);
        return false;
    }
    m_bufferFrames = obtained.samples;
    Debug::Log("Audio: device {0} at {1} Hz, {2}-frame buffer ({3:.1f} ms; {4} requested)",
               SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", obtained.freq, m_bufferFrames,
               1000.0 * m_bufferFrames / Mixer::kSampleRate, Mixer::kRequestedDeviceFrames);
    // SDL opens a device paused, so the mixer is set up before the first callback can ask it for
    // sound.
    m_mixer.UseDevice(m_bufferFrames);
    m_mixer.SetOutputAudible(!DriverIsSilent(SDL_GetCurrentAudioDriver()));
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    if (m_device != 0)
    {
        // Closing waits for a running callback, so the mixer is untouched afterwards.
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
        m_mixer.DetachDevice();
    }
    if (m_initializedSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_initializedSubsystem = false;
    }
}

void SdlAudioDevice::Callback(void* userdata, std::uint8_t* stream, int length)
{
    auto* device = static_cast<SdlAudioDevice*>(userdata);
    // SDL counts the length in bytes: 4096 bytes are 1024 floats, or 512 stereo frames.
    device->m_mixer.Render(std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}
} // namespace Engine
