/*
 * Listens for consumed spawn events, works out when and from which side each enemy arrives, and
 * keeps these notes in a ring of 64 slots. LateUpdate picks the earliest note still pending and
 * taps when the eye's orientation does not suit the arrival's type. A tap only enters the input
 * queue, so m_tapInFlight skips the next decision until the eye has had its chance to turn. Until
 * Initialize has run, LateUpdate does nothing.
 */
#include "Scenes/Gameplay/AutoplayBot.h"

#include <cmath>

#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySpawnEvent.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Platform/Engine/Application.h"

namespace Zarnith
{
namespace
{
Moltrask::Angle CornerAngle(SpawnLocation location)
{
    switch (location)
    {
    case SpawnLocation::TopRight: return Moltrask::Angle(45.0f);
    case SpawnLocation::TopLeft: return Moltrask::Angle(135.0f);
    case SpawnLocation::BottomLeft: return Moltrask::Angle(225.0f);
    case SpawnLocation::BottomRight: return Moltrask::Angle(315.0f);
    }
    // A value not listed above counts as the top right corner.
    return Moltrask::Angle(45.0f);
}
} // namespace

void AutoplayBot::Initialize(GameplayEvents& timeline, Moltrask::EventList& events, EnemySystem& enemySystem,
                             Orbix& eye, GameplayState& state)
{
    m_timeline = &timeline;
    m_events = &events;
    m_enemySystem = &enemySystem;
    m_eye = &eye;
    m_state = &state;
    m_events->EventConsumed.Add(this, &AutoplayBot::OnEventConsumed);
}

void AutoplayBot::OnDestroy()
{
    if (m_events != nullptr)
        m_events->EventConsumed.RemoveAll(this);
}

bool AutoplayBot::IsOpenAt(int orientation, Moltrask::Angle arrival)
{
    const float d = Moltrask::Angle::SmallestSignedDifference(arrival, Orbix::GetAngle(orientation));
    // The two ranges are the quarter around the orientation's angle and the one opposite, each
    // including its lower edge and excluding its upper one. With the orientation at 45 degrees, an
    // arrival at 45 gives 0 and is let in, while one at 135 is 90 away and meets a closed side.
    return (-45.0f <= d && d < 45.0f) || (135.0f <= d && d < 225.0f);
}

// A spawn has just put its enemy last on the field: note when and where it will arrive.
void AutoplayBot::OnEventConsumed(Moltrask::IEvent& event)
{
    const auto* spawn = dynamic_cast<const EnemySpawnEvent*>(&event);
    if (spawn == nullptr || m_enemySystem->SpawnedEnemies().empty())
        return;
    const Enemy& enemy = *m_enemySystem->SpawnedEnemies().back();
    const bool spiral = GameplayUtility::Configuration() != nullptr &&
                        GameplayUtility::Configuration()->GameplayMode() == GameplayMode::Spiral;
    // A spiral path ends a quarter turn counter-clockwise of its corner.
    Moltrask::Angle angle = CornerAngle(spawn->SpawnLocation());
    // The top right corner's 45 becomes 135.
    if (spiral)
        angle = Moltrask::Angle(angle.Degrees() + 90.0f);
    // When the enemy system plans its arrival.
    const double time = static_cast<double>(enemy.Index() + GameplayMetrics::EnemiesIntervalsLifetime() + 2) *
                       GameplayUtility::SecondsPerInterval();
    // When the ring is full this overwrites the oldest note; after slot 63 comes slot 0.
    m_arrivals[m_nextSlot] = Arrival{&enemy, enemy.Index(), time, angle, spawn->Type()};
    m_nextSlot = (m_nextSlot + 1) % m_arrivals.size();
}

bool AutoplayBot::IsPending(const Arrival& arrival, double now) const
{
    // The null test must come first, because slots not yet filled hold no enemy. An enemy whose
    // object was switched off before its time no longer counts.
    return arrival.enemy != nullptr && arrival.time > now && arrival.enemy->Index() == arrival.index &&
           arrival.enemy->GetGameObject().ActiveSelf();
}

void AutoplayBot::LateUpdate()
{
    if (m_state == nullptr)
        return;
    // A queued tap reaches the eye in the next frame's input stage; decide again only after it.
    if (m_tapInFlight)
    {
        m_tapInFlight = false;
        return;
    }
    if (m_state->Phase() == GameplayPhase::Setup)
    {
        Tap();
        return;
    }
    if (m_state->Phase() != GameplayPhase::Play)
        return;

    // The earliest arrival to come decides; when several arrive together, blocking an enemy wins.
    const double now = m_timeline->Position();
    const Arrival* decider = nullptr;
    for (const Arrival& arrival : m_arrivals)
    {
        if (!IsPending(arrival, now))
            continue;
        if (decider == nullptr || arrival.time < decider->time ||
            (arrival.time == decider->time && arrival.type == EnemyType::Bad))
            decider = &arrival;
    }
    if (decider == nullptr)
        return;
    // Openness and type disagree in two cases: an open side awaits something other than Good, or a
    // closed side awaits Good. One tap is queued per decision, and the next decision judges the
    // new orientation.
    if (IsOpenAt(m_eye->CurrentOrientation(), decider->angle) != (decider->type == EnemyType::Good))
        Tap();
}

void AutoplayBot::Tap()
{
    Engine::InputState& input = Engine::Application::Current().GetInput();
    input.QueuePointerDown(m_tapPosition);
    input.QueuePointerUp(m_tapPosition);
    m_tapInFlight = true;
    ++m_taps;
}
} // namespace Zarnith
