#include "Scenes/Gameplay/AutoplayBot.h"

#include <cmath>

#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemyCollisionEvent.h"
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
    return Moltrask::Angle(45.0f);
}
} // namespace

void AutoplayBot::Initialize(Moltrask::EventList& events, EnemySystem& enemySystem, Orbix& eye, GameplayState& state)
{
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
    return (-45.0f <= d && d < 45.0f) || (135.0f <= d && d < 225.0f);
}

// A spawn has just put its enemy last on the field: remember where it will arrive.
void AutoplayBot::OnEventConsumed(Moltrask::IEvent& event)
{
    const auto* spawn = dynamic_cast<const EnemySpawnEvent*>(&event);
    if (spawn == nullptr || m_enemySystem->SpawnedEnemies().empty())
        return;
    const bool spiral = GameplayUtility::Configuration() != nullptr &&
                        GameplayUtility::Configuration()->GameplayMode() == GameplayMode::Spiral;
    // A spiral path ends a quarter turn counter-clockwise of its corner.
    Moltrask::Angle angle = CornerAngle(spawn->SpawnLocation());
    if (spiral)
        angle = Moltrask::Angle(angle.Degrees() + 90.0f);
    m_arrivals[m_nextSlot] = Arrival{m_enemySystem->SpawnedEnemies().back(), angle};
    m_nextSlot = (m_nextSlot + 1) % m_arrivals.size();
}

const AutoplayBot::Arrival* AutoplayBot::Find(const Enemy& enemy) const
{
    // Newest first: a pooled enemy may have an older, finished life further back.
    for (std::size_t i = 0; i < m_arrivals.size(); ++i)
    {
        const Arrival& arrival = m_arrivals[(m_nextSlot + m_arrivals.size() - 1 - i) % m_arrivals.size()];
        if (arrival.enemy == &enemy)
            return &arrival;
    }
    return nullptr;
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

    // The earliest planned arrival decides; when several arrive together, blocking an enemy wins.
    const EnemyCollisionEvent* decider = nullptr;
    for (int i = 0; i < m_events->Count(); ++i)
    {
        const auto* collision = dynamic_cast<const EnemyCollisionEvent*>(m_events->At(i));
        if (collision == nullptr || collision->Enemy() == nullptr || Find(*collision->Enemy()) == nullptr)
            continue;
        if (decider != nullptr && collision->Position() > decider->Position())
            break;
        if (decider == nullptr || collision->Enemy()->Type() == EnemyType::Bad)
            decider = collision;
    }
    if (decider == nullptr)
        return;
    const bool wantOpen = decider->Enemy()->Type() == EnemyType::Good;
    if (IsOpenAt(m_eye->CurrentOrientation(), Find(*decider->Enemy())->angle) != wantOpen)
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
