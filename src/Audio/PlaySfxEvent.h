#pragma once
#include "Gameplay/Core/BaseEvent.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Moltrask
{
class SoundEffect;
}

namespace Zarnith
{
class GameplayEvents;
class GameplayState;

// A sound on the gameplay timeline (the drum's strokes). It stays silent when audio is off, and in
// survival when the player chose music instead of beat effects.
class PlaySfxEvent final : public Moltrask::BaseEvent
{
public:
    class Pool;

    // The one owner told when the event fires or is cancelled; a plain pointer rather than a
    // subscription, so that laying a stroke on every beat allocates nothing.
    class IListener
    {
    public:
        virtual ~IListener() = default;
        virtual void OnExecuted(PlaySfxEvent& event) = 0;
        virtual void OnCanceled(PlaySfxEvent& event) = 0;
    };

    PlaySfxEvent() : BaseEvent(0.0) {}

    void SetListener(IListener* listener) { m_listener = listener; }

    bool IsLevel() const { return m_isLevel; }
    // -1: a random clip of the effect.
    int SfxIndex() const { return m_sfxIndex; }
    void SetSfxIndex(int index) { m_sfxIndex = index; }
    Moltrask::SoundEffect* Sfx() const { return m_sfx; }
    // The gameplay time the sound should be heard at; the event fires earlier by the way to the
    // speaker and places the clip on that exact mixer frame. Defaults to the event's position.
    double SoundPosition() const { return m_soundPosition; }
    void SetSoundPosition(double position) { m_soundPosition = position; }

    void Execute() override;
    void Cancel() override;
    // Hands the event back to the pool that made it.
    void Despawn();

private:
    double DelayUntilHeard() const;

    bool m_isLevel = false;
    double m_soundPosition = 0.0;
    int m_sfxIndex = -1;
    Moltrask::SoundEffect* m_sfx = nullptr;
    Pool* m_pool = nullptr;
    IListener* m_listener = nullptr;
};

// Hands out strokes at their sound position, without subscribers.
class PlaySfxEvent::Pool final : public Engine::MemoryPool<PlaySfxEvent, double, Moltrask::SoundEffect*>
{
public:
    Pool(GameplayState& state, GameplayEvents& events) : m_state(state), m_events(events) {}

    GameplayEvents& Events() const { return m_events; }

protected:
    void Reinitialize(double position, Moltrask::SoundEffect* sfx, PlaySfxEvent& event) override;

private:
    GameplayState& m_state;
    GameplayEvents& m_events;
};
} // namespace Zarnith
