#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayState;

// Shows its object only while the phase is in its set.
class PhaseDependent : public Engine::Component
{
public:
    void Initialize(GameplayState& runState);

    GameplayPhase ActivePhases() const { return m_activePhases; }
    void SetActivePhases(GameplayPhase phases) { m_activePhases = phases; }

protected:
    void OnDestroy() override;

private:
    void OnPhaseChanged(GameplayPhase phase);

    GameplayPhase m_activePhases = GameplayPhase::None;
    GameplayState* m_runState = nullptr;
};
} // namespace Zarnith
