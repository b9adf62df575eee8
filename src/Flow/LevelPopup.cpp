/*
 * Fills the dialog for one chosen level from its button and hands a press on play to the
 * controller, which starts the level.
 */
#include "Flow/LevelPopup.h"

#include <stdexcept>

#include "Flow/LevelButton.h"
#include "Flow/LevelSelectionController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void LevelPopup::Show(LevelButton& levelButton)
{
    if (IsVisible())
        throw std::logic_error("Show called while already visible");
    // Stored before the base Show, since BeforeShowing reads the level from it.
    m_levelButton = &levelButton;
    Show();
}

void LevelPopup::Play() { m_controller->StartLevel(); }

void LevelPopup::BeforeShowing()
{
    // Indices start at 0, so index 0 reads "Level 1".
    m_nameLabel->SetText(Engine::Debug::Format("Level {0}", m_levelButton->Index() + 1));
    m_descriptionLabel->SetText(m_levelButton->GetLevel() != nullptr ? m_controller->Details(*m_levelButton->GetLevel()) : "");
    MenuPopup::BeforeShowing();
}
} // namespace Zarnith
