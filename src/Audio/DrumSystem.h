#pragma once
#include "Audio/PlaySfxEvent.h"
#include "Gameplay/Core/IRestartable.h"

namespace Zarnith
{
class EffectsSet;
class GameplayEvents;

// Lays one drum stroke per beat interval on the timeline, a distinct one on each bar's first beat.
// One stroke is pending at a time; each schedules the next when it fires.
class DrumSystem final : public IRestartable, private PlaySfxEvent::IListener
{
public:
    struct Settings
    {
        // Seconds a stroke fires before its beat, to cover the way to the speaker.
        float Anticipation = 0.02f;
        // Beats per bar, at least 1.
        int Metre = 4;
    };

    DrumSystem(GameplayEvents& events, PlaySfxEvent::Pool& pool, const Settings& settings, EffectsSet& effects);
    DrumSystem(const DrumSystem&) = delete;
    DrumSystem& operator=(const DrumSystem&) = delete;

    void Restart() override;
    int NextBeat() const { return m_index; }

private:
    void EnqueueNext(PlaySfxEvent* executed);
    void OnExecuted(PlaySfxEvent& stroke) override { EnqueueNext(&stroke); }
    void OnCanceled(PlaySfxEvent& stroke) override { stroke.Despawn(); }

    GameplayEvents& m_events;
    PlaySfxEvent::Pool& m_pool;
    Settings m_settings;
    EffectsSet& m_effects;
    int m_index = 0;
};
} // namespace Zarnith
