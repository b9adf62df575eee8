#pragma once
#include <array>

#include "Gameplay/Core/Angle.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Moltrask
{
class EventList;
class IEvent;
} // namespace Moltrask

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayEvents;
class GameplayState;
class Orbix;

// Plays like a player with perfect foresight: it notes every enemy's arrival as it spawns and
// taps, through the same input queue as a finger, so that every bonus meets an open side of the
// eye and every enemy a closed one. The first tap of a run starts it.
class AutoplayBot final : public Engine::Component
{
public:
    void Initialize(GameplayEvents& timeline, Moltrask::EventList& events, EnemySystem& enemySystem, Orbix& eye,
                    GameplayState& state);

    // Where the bot's finger touches the window (the middle of the play field).
    void SetTapPosition(Engine::Vector2 pixels) { m_tapPosition = pixels; }
    int Taps() const { return m_taps; }

    // Whether the eye at this orientation lets in what arrives from the angle.
    static bool IsOpenAt(int orientation, Moltrask::Angle arrival);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Arrival
    {
        const Enemy* enemy = nullptr;
        int index = 0; // of the enemy's life: a pooled enemy's later life has another
        double time = 0.0;
        Moltrask::Angle angle;
        EnemyType type = EnemyType::Good;
    };

    void OnEventConsumed(Moltrask::IEvent& event);
    // Still to come: its life is the one noted, and its time has not yet passed.
    bool IsPending(const Arrival& arrival, double now) const;
    void Tap();

    GameplayEvents* m_timeline = nullptr;
    Moltrask::EventList* m_events = nullptr;
    EnemySystem* m_enemySystem = nullptr;
    Orbix* m_eye = nullptr;
    GameplayState* m_state = nullptr;
    std::array<Arrival, 64> m_arrivals{};
    std::size_t m_nextSlot = 0;
    Engine::Vector2 m_tapPosition{540.0f, 960.0f};
    bool m_tapInFlight = false;
    int m_taps = 0;
};
} // namespace Zarnith
