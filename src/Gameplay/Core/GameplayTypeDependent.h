#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayState;

// Shows its object only in levels or only in survival; decided once, when injected.
class GameplayTypeDependent : public Engine::Component
{
public:
    void Initialize(GameplayState& state);

    GameplayType ActiveType() const { return m_activeType; }
    void SetActiveType(GameplayType type) { m_activeType = type; }

    virtual bool IsActive() const;

protected:
    GameplayState* State() const { return m_state; }

private:
    GameplayType m_activeType = GameplayType::Level;
    GameplayState* m_state = nullptr;
};
} // namespace Zarnith
