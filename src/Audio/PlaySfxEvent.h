#pragma once
#include "Gameplay/Core/BaseEvent.h"
#include "Gameplay/Core/RecyclingPool.h"
#include <deque>

namespace Moltrask
{
class SoundEffect;
}

namespace Zarnith
{
class GameplayState;

// A sound on the gameplay timeline (the drum's strokes). It stays silent when audio is off, and in
// survival when the player chose music instead of beat effects.
class PlaySfxEvent final : public Moltrask::BaseEvent
{
public:
    class Pool;

    PlaySfxEvent() : BaseEvent(0.0f) {}

    bool IsLevel() const { return m_isLevel; }
    // -1: a random clip of the effect.
    int SfxIndex() const { return m_sfxIndex; }
    void SetSfxIndex(int index) { m_sfxIndex = index; }
    Moltrask::SoundEffect* Sfx() const { return m_sfx; }

    void Execute() override;
    void Cancel() override;
    // Hands the event back to the pool that made it.
    void Despawn();

private:
    bool m_isLevel = false;
    int m_sfxIndex = -1;
    Moltrask::SoundEffect* m_sfx = nullptr;
    Pool* m_pool = nullptr;
};

class PlaySfxEvent::Pool final : public RecyclingPool<PlaySfxEvent>
{
public:
    explicit Pool(GameplayState& state) : m_state(state) {}

    PlaySfxEvent& Spawn(float position, Moltrask::SoundEffect& sfx);

protected:
    PlaySfxEvent& Create() override { return m_items.emplace_back(); }

private:
    GameplayState& m_state;
    std::deque<PlaySfxEvent> m_items; // stable addresses
};
} // namespace Zarnith
