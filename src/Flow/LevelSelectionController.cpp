/*
 * Builds a button for each level, keeps the views in step with the current gameplay mode and
 * starts the selected level. The mode lives in GameController and is read back through Mode(), so
 * the best scores, progress and toggles follow one value. A pressed button goes to SelectLevel,
 * which remembers its level and opens the popup; the popup's play button comes back through
 * StartLevel. Initialize must run before Start, which reads the levels and spawns from the pool.
 */
#include "Flow/LevelSelectionController.h"

#include <optional>

#include "Common/BackButtonUtility.h"
#include "Flow/ContentScroller.h"
#include "Flow/GameController.h"
#include "Flow/LevelButton.h"
#include "Flow/LevelPopup.h"
#include "Flow/ProgressBar.h"
#include "Flow/SkinCategoryButton.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Progression/Quest.h"
#include "Progression/QuestWording.h"

namespace Zarnith
{
void LevelSelectionController::Initialize(Engine::MemoryPool<LevelButton, const Level*, int>& pool,
                                          const std::vector<Level>& levels, GameController& gameController,
                                          SaveController& saveController, const Level::Settings& settings)
{
    m_pool = &pool;
    m_levels = &levels;
    m_gameController = &gameController;
    m_saveController = &saveController;
    m_settings = &settings;
}

GameplayMode LevelSelectionController::Mode() const { return m_gameController->CurrentGameplayMode(); }

std::string LevelSelectionController::Details(const Level& level) const
{
    std::string details = level.Description();
    details += Engine::Debug::Format("\nGoal: {0}", QuestWording::Goal(level.Quest()));
    const std::optional<int> best = m_saveController->LevelBest(level, Mode());
    // The test is for a stored value, not for a score above zero: a best of 0 still prints "Best
    // score 0".
    details += best ? Engine::Debug::Format("\nBest score {0}", *best) : std::string("\nNo best score yet");
    return details;
}

void LevelSelectionController::SetMode(GameplayMode mode)
{
    // Set before the views are updated, because they ask Mode() again.
    m_gameController->SetCurrentGameplayMode(mode);
    if (m_settings->ScrollOnCategorySelection)
        ContentScroller::ScrollToStart(*m_views.buttonsContainer);
    UpdateViews(false);
}

void LevelSelectionController::Start()
{
    m_backHandler = Moltrask::BackButtonUtility::PushHandler([this] { Back(); });
    m_buttons.reserve(m_levels->size());
    // Buttons are given pointers into the levels vector, so it must not reallocate or go away
    // while they or the selection are in use.
    for (std::size_t i = 0; i < m_levels->size(); ++i)
        m_buttons.push_back(&m_pool->Spawn(&(*m_levels)[i], static_cast<int>(i)));
    // The first display skips the toggle animation; SetMode lets it run.
    UpdateViews(true);
    ContentScroller::WaitThenScroll(*this, *m_views.buttonsContainer);
}

void LevelSelectionController::SelectLevel(LevelButton& levelButton)
{
    m_selectedLevel = levelButton.GetLevel();
    // The visibility check keeps LevelPopup::Show from throwing std::logic_error.
    if (m_views.popup != nullptr && !m_views.popup->IsVisible())
        m_views.popup->Show(levelButton);
}

void LevelSelectionController::StartLevel()
{
    // Without a selection, starting does nothing.
    if (m_selectedLevel != nullptr)
        m_gameController->PlayLevel(*m_selectedLevel);
}

void LevelSelectionController::OnDestroy() { Moltrask::BackButtonUtility::RemoveHandler(m_backHandler); }

void LevelSelectionController::Back()
{
    // Removed before the main menu is requested, so another back key press does not ask for it
    // twice.
    Moltrask::BackButtonUtility::RemoveHandler(m_backHandler);
    m_gameController->MainMenu();
}

void LevelSelectionController::UpdateViews(bool skipAnimation)
{
    UpdateProgress();
    UpdateModeButtons(skipAnimation);
    UpdateLevelButtons();
}

void LevelSelectionController::UpdateProgress()
{
    // With 3 of 20 levels completed in the current mode, the bar gets 3 and 20.
    m_views.progressBar->SetProgress(m_saveController->GetCompletedLevelCount(Mode()),
                                     static_cast<int>(m_levels->size()));
}

void LevelSelectionController::UpdateModeButtons(bool skipAnimation)
{
    m_views.normalModeButton->SetToggled(Mode() == GameplayMode::Normal, skipAnimation);
    m_views.spiralModeButton->SetToggled(Mode() == GameplayMode::Spiral, skipAnimation);
}

void LevelSelectionController::UpdateLevelButtons()
{
    for (LevelButton* button : m_buttons)
        button->UpdateView();
}
} // namespace Zarnith
