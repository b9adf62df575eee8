#pragma once
#include <array>
#include <vector>

#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"
#include "Gameplay/Core/Skinnable.h"

namespace Engine
{
class RectTransform;
}

namespace Zarnith
{
class CommonSfx;
class GameController;
class ProgressBar;
class SaveController;
class Skin;
class SkinButton;
class SkinCategoryButton;
class SkinDatabase;
class SkinPopup;

// The skins screen: four kind toggles, the grid of the kind's skins with the selected one marked
// and the locked ones covered, and the popup that tells how to unlock a locked one.
class SkinSelectionController final : public Engine::Component
{
public:
    // The kinds in the order of their toggles.
    static constexpr std::array<Skinnable, 4> kKinds = {Skinnable::Eye, Skinnable::Thorn, Skinnable::Bonus,
                                                        Skinnable::Enemy};

    struct Views
    {
        SkinPopup* popup = nullptr;
        ProgressBar* progressBar = nullptr;
        Engine::RectTransform* buttonsContainer = nullptr;
        // In the order of kKinds.
        std::array<SkinCategoryButton*, 4> categoryButtons{};
    };

    explicit SkinSelectionController(const Views& views) : m_views(views) {}

    void Initialize(Engine::MemoryPool<SkinButton, const Skin*>& pool, const SkinDatabase& skinDatabase,
                    GameController& gameController, SaveController& saveController, CommonSfx* sfx);

    // Bound to the kind toggles.
    void SelectEyeCategory() { SelectSkinCategory(Skinnable::Eye); }
    void SelectThornCategory() { SelectSkinCategory(Skinnable::Thorn); }
    void SelectBonusCategory() { SelectSkinCategory(Skinnable::Bonus); }
    void SelectEnemyCategory() { SelectSkinCategory(Skinnable::Enemy); }
    // Nothing when the kind is already shown.
    void SelectSkinCategory(Skinnable skinnable);
    Skinnable SkinCategory() const { return m_skinCategory; }

    // A skin button was pressed: selects an unlocked skin, explains a locked one.
    void SelectSkin(const Skin& skin);
    // The selected skin of the kind shown, or none when the save selects none of its skins.
    const Skin* SelectedSkin() const { return m_selectedSkin; }
    // Bound to the back button and the back key.
    void Back();

    void UpdateProgress();
    void UpdateCategoryButtons(bool skipAnimation);
    void UpdateButtonsActive(int skinId);

    // Every button taken from the pool so far; those beyond the kind's skins are inactive.
    const std::vector<SkinButton*>& SpawnedButtons() const { return m_spawnedButtons; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RegenerateSkinButtons();

    Views m_views;
    Moltrask::BackButtonUtility::Token m_backHandler = 0;
    Engine::MemoryPool<SkinButton, const Skin*>* m_pool = nullptr;
    const SkinDatabase* m_skinDatabase = nullptr;
    GameController* m_gameController = nullptr;
    SaveController* m_saveController = nullptr;
    CommonSfx* m_sfx = nullptr;
    Skinnable m_skinCategory = Skinnable::Eye;
    const Skin* m_selectedSkin = nullptr;
    std::vector<SkinButton*> m_spawnedButtons;
};
} // namespace Zarnith
