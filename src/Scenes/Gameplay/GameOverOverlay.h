#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Zarnith
{
class EnemySystem;
class GameplayController;
class GameplayState;

// The plain end-of-run screen: the result (or what broke the level) with Restart and Exit, and the
// continue offer with Continue and Cancel. Every button goes through the gameplay controller.
class GameOverOverlay final : public Engine::Component
{
public:
    struct Widgets
    {
        Engine::GameObject* gameOverPanel = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* detail = nullptr;
        Engine::Button* restart = nullptr;
        Engine::Button* exit = nullptr;
        Engine::GameObject* continuePanel = nullptr;
        Engine::Button* continueRun = nullptr;
        Engine::Button* cancel = nullptr;
    };

    void SetWidgets(const Widgets& widgets) { m_widgets = widgets; }
    void Initialize(GameplayController& controller, GameplayState& state, EnemySystem& enemySystem);

    static const char* TitleOf(GameplayResult result);

protected:
    void OnDestroy() override;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void ShowResult();

    Widgets m_widgets;
    GameplayController* m_controller = nullptr;
    GameplayState* m_state = nullptr;
    EnemySystem* m_enemySystem = nullptr;
};
} // namespace Zarnith
