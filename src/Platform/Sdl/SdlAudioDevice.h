#pragma once
#include <cstdint>

namespace Engine
{
class Mixer;

// The SDL audio device: 48 kHz stereo float, a 512-frame buffer requested. Its callback pulls the
// mixer's output on SDL's audio thread; the size SDL grants is logged and handed to the mixer.
class SdlAudioDevice
{
public:
    explicit SdlAudioDevice(Mixer& mixer);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens and starts the device; false (logged) when SDL has no usable output. Either way the
    // mixer learns whether its output is heard.
    bool Open();
    void Close();
    bool IsOpen() const { return m_device != 0; }
    int BufferFrames() const { return m_bufferFrames; }

private:
    static void Callback(void* userdata, std::uint8_t* stream, int length);

    Mixer& m_mixer;
    std::uint32_t m_device = 0;
    int m_bufferFrames = 0;
    bool m_initializedSubsystem = false;
};
} // namespace Engine
