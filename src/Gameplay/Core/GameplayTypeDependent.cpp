/*
 * Switches its object on or off once, in Initialize, by matching the run's kind against
 * m_activeType; IsActive needs the state stored first.
 */
#include "Gameplay/Core/GameplayTypeDependent.h"

#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/GameObject.h"

namespace Zarnith
{
void GameplayTypeDependent::Initialize(GameplayState& state)
{
    m_state = &state;
    GetGameObject().SetActive(IsActive());
}

bool GameplayTypeDependent::IsActive() const
{
    return (m_state->IsLevel() && m_activeType == GameplayType::Level) ||
           (m_state->IsSurvival() && m_activeType == GameplayType::Survival);
}
} // namespace Zarnith
