#pragma once
#include <vector>

#include "Platform/Engine/Component.h"
#include "Scenes/Common/PopupLayout.h"

namespace Engine
{
class Button;
}

namespace Zarnith
{
class GameController;
class GameOverPopup;
class GameplayState;
class Level;

// The game-over dialog's "Next level" after a level completed: the next level of the list in the
// same mode, or the level selection after the last one (or after a level not in the list).
class NextLevelOffer final : public Engine::Component
{
public:
    static constexpr const char* kLabel = "Next level";

    // The dialog's button row, the button among them.
    void SetParts(PopupLayout::Parts row, Engine::Button& next);
    void Initialize(GameplayState& state, GameController& gameController, const std::vector<Level>& levels,
                    GameOverPopup& popup);

    // The level Next plays; none: the level selection.
    const Level* NextLevel() const;

protected:
    void OnDestroy() override;

private:
    void OnGameIsOver();
    void PlayNext();

    PopupLayout::Parts m_row;
    std::vector<Engine::Button*> m_allButtons;
    Engine::Button* m_next = nullptr;
    GameplayState* m_state = nullptr;
    GameController* m_gameController = nullptr;
    const std::vector<Level>* m_levels = nullptr;
    GameOverPopup* m_popup = nullptr;
};
} // namespace Zarnith
