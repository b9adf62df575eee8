#pragma once
#include <string>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Levels/Level.h"
#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Engine
{
class RectTransform;
}

namespace Zarnith
{
class GameController;
class LevelButton;
class LevelPopup;
class ProgressBar;
class SaveController;
class SkinCategoryButton;

// The level selection: one button per level, the normal/spiral toggle, the progress in the mode
// shown and the popup that starts the chosen level.
class LevelSelectionController final : public Engine::Component
{
public:
    struct Views
    {
        SkinCategoryButton* normalModeButton = nullptr;
        SkinCategoryButton* spiralModeButton = nullptr;
        LevelPopup* popup = nullptr;
        ProgressBar* progressBar = nullptr;
        Engine::RectTransform* buttonsContainer = nullptr;
    };

    explicit LevelSelectionController(const Views& views) : m_views(views) {}
    // The popup is made after the controller, which it calls back.
    void SetPopup(LevelPopup& popup) { m_views.popup = &popup; }

    void Initialize(Engine::MemoryPool<LevelButton, const Level*, int>& pool, const std::vector<Level>& levels,
                    GameController& gameController, SaveController& saveController, const Level::Settings& settings);

    GameplayMode Mode() const;
    // Refreshes the views even when the mode does not change.
    void SetMode(GameplayMode mode);

    // Bound to the mode buttons.
    void SelectNormalMode() { SetMode(GameplayMode::Normal); }
    void SelectSpiralMode() { SetMode(GameplayMode::Spiral); }

    void SelectLevel(LevelButton& levelButton);
    const Level* SelectedLevel() const { return m_selectedLevel; }
    void StartLevel();
    // What the level popup says of a level: its description, its goal and its best in the mode shown.
    std::string Details(const Level& level) const;
    // Bound to the back button and the back key.
    void Back();

    void UpdateViews(bool skipAnimation);
    void UpdateProgress();
    void UpdateModeButtons(bool skipAnimation);
    void UpdateLevelButtons();

    const std::vector<LevelButton*>& Buttons() const { return m_buttons; }

protected:
    void Start() override;
    void OnDestroy() override;

private:

    Views m_views;
    Moltrask::BackButtonUtility::Token m_backHandler = 0;
    Engine::MemoryPool<LevelButton, const Level*, int>* m_pool = nullptr;
    const std::vector<Level>* m_levels = nullptr;
    GameController* m_gameController = nullptr;
    SaveController* m_saveController = nullptr;
    const Level::Settings* m_settings = nullptr;
    std::vector<LevelButton*> m_buttons;
    const Level* m_selectedLevel = nullptr;
};
} // namespace Zarnith
