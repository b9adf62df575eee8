/*
 * Moves an enemy by adding up frame time and asking the derived class for the position at that
 * age. Phase changes enable or disable the component, which freezes the age outside Play.
 */
#include "Gameplay/Enemies/EnemyMovement.h"

#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void EnemyMovement::Initialize(GameplayState& state)
{
    m_state = &state;
    state.PhaseChanged.Add(this, &EnemyMovement::PhaseChanged);
}

void EnemyMovement::PhaseChanged(GameplayPhase phase) { SetEnabled(phase == GameplayPhase::Play); }

void EnemyMovement::Reinitialize()
{
    // Zeroed before Setup, so the derived class prepares its path at age 0.
    m_elapsed = 0.0f;
    Setup();
}

void EnemyMovement::Update()
{
    m_elapsed += Engine::Time::DeltaTime();
    GetTransform().SetLocalPosition(GetPosition(m_elapsed));
}

void EnemyMovement::OnDestroy()
{
    if (m_state != nullptr)
        m_state->PhaseChanged.RemoveAll(this);
}

// The enemies' parent sits at the origin without rotation or scale, so world and local agree.
Engine::Vector2 EnemyMovement::SpawnDirection() const { return GetTransform().Position().XY(); }

float EnemyMovement::RadiusAt(float elapsed)
{
    const float spawn = GameplayMetrics::SpawnToOriginDistance();
    const float death = GameplayMetrics::DeathToOriginDistance();
    // With a spawn distance of 10 and a death distance of 2, half the duration gives 6; the clamp
    // holds 2 from the full duration on.
    return spawn + (death - spawn) * Engine::Mathf::Clamp01(elapsed / GameplayMetrics::SpawnToDeathDuration());
}
} // namespace Zarnith
