/*
 * Keeps one drum stroke ahead on the gameplay timeline. Restart lays beat 0, and each stroke that
 * fires goes back to its pool and lays the next; a cancelled one lays none.
 */
#include "Audio/DrumSystem.h"
#include "Audio/EffectsSet.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayUtility.h"
#include <stdexcept>

namespace Zarnith
{
namespace
{
constexpr int kDownbeatClip = 0;
constexpr int kBeatClip = 1;
} // namespace

DrumSystem::DrumSystem(GameplayEvents& events, PlaySfxEvent::Pool& pool, const Settings& settings,
                       EffectsSet& effects)
    : m_events(events), m_pool(pool), m_settings(settings), m_effects(effects)
{
    // The metre is a divisor in EnqueueNext, so zero must not get through.
    if (m_settings.Metre < 1)
        throw std::invalid_argument("DrumSystem: Metre must be at least 1");
}

void DrumSystem::Restart()
{
    m_index = 0;
    EnqueueNext(nullptr);
}

void DrumSystem::EnqueueNext(PlaySfxEvent* executed)
{
    if (executed)
        executed->Despawn();
    Moltrask::SoundEffect* drum = m_effects.IntervalSfx();
    if (!drum)
        return; // no drum set: nothing to lay
    // Multiplying the index keeps rounding errors from adding up. At 0.5 seconds per interval,
    // index 6 is heard at 3.0 and, with an anticipation of 0.02, fires at 2.98.
    const double beat = static_cast<double>(m_index) * GameplayUtility::SecondsPerInterval();
    PlaySfxEvent& stroke = m_pool.Spawn(beat - m_settings.Anticipation, drum);
    stroke.SetSoundPosition(beat);
    stroke.SetSfxIndex(m_index % m_settings.Metre == 0 ? kDownbeatClip : kBeatClip);
    stroke.SetListener(this);
    m_events.AddEvent(stroke);
    ++m_index;
}
} // namespace Zarnith
