#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class EnemySystem;
class GameplayState;

// The game-over dialog's message: the run's score and best combo, or what broke the level.
class RunSummary final : public Engine::Component
{
public:
    void SetText(Engine::Text& text) { m_text = &text; }
    void Initialize(GameplayState& state, EnemySystem& enemySystem);

protected:
    void OnDestroy() override;

private:
    void Summarize();

    Engine::Text* m_text = nullptr;
    GameplayState* m_state = nullptr;
    EnemySystem* m_enemySystem = nullptr;
};
} // namespace Zarnith
