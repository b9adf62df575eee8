/*
 * Appends clip starts, stamped with the current game time, while recording is on. Starting again
 * discards earlier entries; stopping keeps them readable.
 */
#include "Audio/SoundEffectJournal.h"

namespace Moltrask
{
void SoundEffectJournal::StartRecording(std::size_t reserve)
{
    m_entries.clear();
    m_entries.reserve(reserve);
    m_recording = true;
}

void SoundEffectJournal::Record(const std::shared_ptr<const Engine::AudioClip>& clip, std::uint64_t mixerFrame)
{
    if (m_recording)
        m_entries.push_back(Entry{m_application.GetTime().Time(), mixerFrame, clip});
}
} // namespace Moltrask
