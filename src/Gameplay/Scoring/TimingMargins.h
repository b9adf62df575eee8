#pragma once
#include <optional>
#include <vector>

#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayEvents;
class GameplayState;
class Orbix;

// For each arrival, how long before it the eye took the turn that decided it (positive: in place
// in time), or, when the arrival went wrong, how late the turn that would have set it right came
// (negative; unknown until that turn, none if the run ended first). Gameplay seconds. Each run
// starts afresh in its Setup.
class TimingMargins
{
public:
    struct Margin
    {
        double arrival = 0.0;
        EnemyType type = EnemyType::Good;
        bool right = false; // a bonus let in, an enemy broken
        std::optional<double> seconds;
    };

    TimingMargins(GameplayState& state, EnemySystem& enemies, Orbix& eye, GameplayEvents& timeline);
    ~TimingMargins();
    TimingMargins(const TimingMargins&) = delete;
    TimingMargins& operator=(const TimingMargins&) = delete;

    const std::vector<Margin>& Margins() const { return m_margins; }
    // The median of the known margins and the smallest margin of the arrivals that went right.
    std::optional<double> Median() const;
    std::optional<double> ClosestCall() const;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void OnCollected(Enemy& enemy) { OnArrival(enemy, true); }
    void OnKilled(Enemy& enemy) { OnArrival(enemy, false); }
    void OnArrival(Enemy& enemy, bool collected);
    void OnRotated();
    double LastTurnStart() const;

    GameplayState& m_state;
    EnemySystem& m_enemies;
    Orbix& m_eye;
    GameplayEvents& m_timeline;
    std::vector<Margin> m_margins;
    std::size_t m_firstWaiting = 0; // the first arrival whose margin is still unknown
};
} // namespace Zarnith
