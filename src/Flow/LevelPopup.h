#pragma once
#include "Flow/MenuPopup.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class LevelButton;
class LevelSelectionController;

// The chosen level's number, description, goal and best, with Play and Cancel.
class LevelPopup final : public MenuPopup
{
public:
    const char* Name() const override { return "LevelPopup"; }

    void SetParts(LevelSelectionController& controller, Engine::Text& nameLabel, Engine::Text& descriptionLabel)
    {
        m_controller = &controller;
        m_nameLabel = &nameLabel;
        m_descriptionLabel = &descriptionLabel;
    }

    using MenuPopup::Show;
    // Throws std::logic_error while the popup is visible.
    void Show(LevelButton& levelButton);
    LevelButton* GetLevelButton() const { return m_levelButton; }

    // Bound to the play button.
    void Play();

protected:
    void BeforeShowing() override;

private:
    LevelSelectionController* m_controller = nullptr;
    Engine::Text* m_nameLabel = nullptr;
    Engine::Text* m_descriptionLabel = nullptr;
    LevelButton* m_levelButton = nullptr;
};
} // namespace Zarnith
