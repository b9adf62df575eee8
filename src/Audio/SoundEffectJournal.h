#pragma once
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace Moltrask
{
// Lists every clip a sound effect started while recording: when (game time) and at which mixer
// frame. The headless runner reads it to report the effects of a run.
class SoundEffectJournal final : public Engine::ApplicationService
{
public:
    struct Entry
    {
        double time;
        std::uint64_t mixerFrame;
        std::shared_ptr<const Engine::AudioClip> clip;
    };

    explicit SoundEffectJournal(Engine::Application& application) : m_application(application) {}

    // Reserves room so that recording allocates nothing until that many starts.
    void StartRecording(std::size_t reserve);
    void StopRecording() { m_recording = false; }
    bool IsRecording() const { return m_recording; }
    // The clip's first sample lands on that mixer frame (sample 0 of an offline run is its t = 0).
    void Record(const std::shared_ptr<const Engine::AudioClip>& clip, std::uint64_t mixerFrame);
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    Engine::Application& m_application;
    std::vector<Entry> m_entries;
    bool m_recording = false;
};
} // namespace Moltrask
