#pragma once
#include "Flow/GameController.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
// Opens the first screen once the "Game" scene runs: the main menu, unless a tool asks for another.
class FirstSceneLoader final : public Engine::Component
{
public:
    void Initialize(GameController& gameController) { m_gameController = &gameController; }
    void SetFirstActivity(GameActivity activity) { m_firstActivity = activity; }

protected:
    void Start() override;

private:
    GameController* m_gameController = nullptr;
    GameActivity m_firstActivity = GameActivity::MainMenu;
};
} // namespace Zarnith
