#include "Audio/SoundEffectJournal.h"
#include "Platform/Engine/Audio/Mixer.h"

namespace Moltrask
{
void SoundEffectJournal::StartRecording(std::size_t reserve)
{
    m_entries.clear();
    m_entries.reserve(reserve);
    m_recording = true;
}

void SoundEffectJournal::Record(const std::shared_ptr<const Engine::AudioClip>& clip)
{
    if (!m_recording)
        return;
    const Engine::Mixer& mixer = m_application.GetService<Engine::Mixer>();
    m_entries.push_back(Entry{m_application.GetTime().Time(), mixer.CurrentFrame(), clip});
}
} // namespace Moltrask
