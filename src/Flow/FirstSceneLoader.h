#pragma once
#include <optional>
#include <string>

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
    // A scene loaded over the first screen.
    void SetOverlay(std::optional<std::string> sceneName) { m_overlay = std::move(sceneName); }

protected:
    void Start() override;

private:
    GameController* m_gameController = nullptr;
    GameActivity m_firstActivity = GameActivity::MainMenu;
    std::optional<std::string> m_overlay;
};
} // namespace Zarnith
