#include "Gameplay/Scoring/TimingMargins.h"

#include <utility>

#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/OffsetCalibration.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"

namespace Zarnith
{
namespace
{
// Room for a long run's arrivals up front: a frame of play allocates nothing.
constexpr std::size_t kReserved = 4096;
} // namespace

TimingMargins::TimingMargins(GameplayState& state, EnemySystem& enemies, Orbix& eye, GameplayEvents& timeline)
    : m_state(state), m_enemies(enemies), m_eye(eye), m_timeline(timeline)
{
    m_margins.reserve(kReserved);
    m_state.PhaseChanged.Add(this, &TimingMargins::OnPhaseChanged);
    m_enemies.EnemyCollected.Add(this, &TimingMargins::OnCollected);
    m_enemies.EnemyKilled.Add(this, &TimingMargins::OnKilled);
    m_eye.Rotated.Add(this, &TimingMargins::OnRotated);
}

TimingMargins::~TimingMargins()
{
    m_state.PhaseChanged.RemoveAll(this);
    m_enemies.EnemyCollected.RemoveAll(this);
    m_enemies.EnemyKilled.RemoveAll(this);
    m_eye.Rotated.RemoveAll(this);
}

void TimingMargins::OnPhaseChanged(GameplayPhase phase)
{
    if (phase != GameplayPhase::Setup)
        return;
    m_margins.clear();
    m_firstWaiting = 0;
}

// The eye's turns run on the engine's scaled clock; the timeline says where that clock stood.
double TimingMargins::LastTurnStart() const
{
    return m_eye.TurnEnd() - Orbix::kTurnSeconds - m_timeline.ClockTimeAt(0.0);
}

void TimingMargins::OnArrival(Enemy& enemy, bool collected)
{
    Margin margin;
    // The arrival is judged at this instant: its beat, plus the player's input offset.
    margin.arrival = m_timeline.Position();
    margin.type = enemy.Type();
    margin.right = collected == (enemy.Type() == EnemyType::Good);
    if (margin.right)
        margin.seconds = margin.arrival - LastTurnStart();
    m_margins.push_back(margin);
}

// A turn is told once it completes: the wrong arrivals before its start learn how late it came.
void TimingMargins::OnRotated()
{
    const double turn = LastTurnStart();
    for (std::size_t i = m_firstWaiting; i < m_margins.size(); ++i)
        if (!m_margins[i].right && !m_margins[i].seconds && turn >= m_margins[i].arrival)
            m_margins[i].seconds = m_margins[i].arrival - turn;
    while (m_firstWaiting < m_margins.size() && m_margins[m_firstWaiting].seconds)
        ++m_firstWaiting;
}

std::optional<double> TimingMargins::Median() const
{
    std::vector<double> known;
    for (const Margin& margin : m_margins)
        if (margin.seconds)
            known.push_back(*margin.seconds);
    if (known.empty())
        return std::nullopt;
    return OffsetCalibration::Median(std::move(known));
}

std::optional<double> TimingMargins::ClosestCall() const
{
    std::optional<double> closest;
    for (const Margin& margin : m_margins)
        if (margin.right && margin.seconds && (!closest || *margin.seconds < *closest))
            closest = margin.seconds;
    return closest;
}
} // namespace Zarnith
