/*
 * Shows the skins of one kind at a time and handles the choice among them. Changing the kind
 * recounts the progress, refills the grid and updates the toggles, all reading m_skinCategory, so
 * that is set first. A press on a skin button arrives at SelectSkin, which either saves the choice
 * and moves the mark or opens the popup. Initialize must come before Start, which uses the pool,
 * the database and the save.
 */
#include "Flow/SkinSelectionController.h"

#include "Audio/CommonSfx.h"
#include "Common/BackButtonUtility.h"
#include "Flow/ContentScroller.h"
#include "Flow/GameController.h"
#include "Flow/ProgressBar.h"
#include "Flow/SkinButton.h"
#include "Flow/SkinCategoryButton.h"
#include "Flow/SkinPopup.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
void SkinSelectionController::Initialize(Engine::MemoryPool<SkinButton, const Skin*>& pool,
                                         const SkinDatabase& skinDatabase, GameController& gameController,
                                         SaveController& saveController, CommonSfx* sfx)
{
    m_pool = &pool;
    m_skinDatabase = &skinDatabase;
    m_gameController = &gameController;
    m_saveController = &saveController;
    m_sfx = sfx;
}

void SkinSelectionController::Start()
{
    m_backHandler = Moltrask::BackButtonUtility::PushHandler([this] { Back(); });
    m_skinCategory = Skinnable::Eye;
    RegenerateSkinButtons();
    UpdateProgress();
    // Instant, so the screen opens with its toggle already in place instead of animating it.
    UpdateCategoryButtons(true);
}

void SkinSelectionController::SelectSkinCategory(Skinnable skinnable)
{
    if (skinnable == m_skinCategory)
        return;
    m_skinCategory = skinnable;
    UpdateProgress();
    RegenerateSkinButtons();
    UpdateCategoryButtons(false);
}

void SkinSelectionController::RegenerateSkinButtons()
{
    const std::vector<Skin>& skins = m_skinDatabase->GetSkins(m_skinCategory);
    const int selectedId = m_saveController->GetSelectedSkinId(m_skinCategory);
    // The selection of the kind shown before must not stand for this kind's: a press on the skin
    // of this kind with the same id would be taken for the selected one and ignored.
    m_selectedSkin = nullptr;
    for (std::size_t i = 0; i < skins.size(); ++i)
    {
        // The button, and m_selectedSkin if this is the chosen one, keep this element's address
        // after the loop, so the database's skins must stay where they are.
        const Skin& skin = skins[i];
        SkinButton* button = nullptr;
        // Buttons are reused by position and never given back to the pool. With 12 buttons made, a
        // kind of 8 skins refills 8 and hides 4; a later kind of 15 refills 12 and spawns 3.
        if (i < m_spawnedButtons.size())
        {
            button = m_spawnedButtons[i];
            button->SetSkin(&skin);
            button->GetGameObject().SetActive(true);
        }
        else
        {
            button = &m_pool->Spawn(&skin);
            m_spawnedButtons.push_back(button);
        }
        const bool active = skin.Id() == selectedId;
        if (active)
            m_selectedSkin = &skin;
        // Skips the animation: filling the grid is not a choice by the player, so nothing should
        // punch or burst.
        button->SetActive(active, true);
        button->SetLocked(!m_saveController->IsSkinUnlocked(m_skinCategory, skin.Id()));
    }
    for (std::size_t i = skins.size(); i < m_spawnedButtons.size(); ++i)
        m_spawnedButtons[i]->GetGameObject().SetActive(false);
    ContentScroller::WaitThenScroll(*this, *m_views.buttonsContainer);
}

void SkinSelectionController::SelectSkin(const Skin& skin)
{
    // Ids are compared, not addresses. They are only unique within a kind, which holds here
    // because m_selectedSkin belongs to the kind shown.
    if (m_selectedSkin != nullptr && skin.Id() == m_selectedSkin->Id())
        return;
    if (m_saveController->IsSkinUnlocked(m_skinCategory, skin.Id()))
    {
        // Memory, save and grid change together, so the mark agrees with the saved id when the
        // method returns.
        m_selectedSkin = &skin;
        m_saveController->SelectSkin(m_skinCategory, skin.Id());
        UpdateButtonsActive(skin.Id());
        if (m_sfx != nullptr)
            m_sfx->Play(CommonSfx::Event::SkinSelection);
        return;
    }
    // A locked skin leaves the selection alone. The popup is optional and is not reopened while it
    // is up.
    if (m_views.popup != nullptr && !m_views.popup->IsVisible())
        m_views.popup->Show(skin);
}

void SkinSelectionController::OnDestroy() { Moltrask::BackButtonUtility::RemoveHandler(m_backHandler); }

void SkinSelectionController::Back()
{
    Moltrask::BackButtonUtility::RemoveHandler(m_backHandler);
    m_gameController->MainMenu();
}

void SkinSelectionController::UpdateProgress()
{
    const std::vector<Skin>& skins = m_skinDatabase->GetSkins(m_skinCategory);
    int unlocked = 0;
    for (const Skin& skin : skins)
        unlocked += m_saveController->IsSkinUnlocked(m_skinCategory, skin.Id()) ? 1 : 0;
    m_views.progressBar->SetProgress(unlocked, static_cast<int>(skins.size()));
}

void SkinSelectionController::UpdateCategoryButtons(bool skipAnimation)
{
    // Passes every toggle its state; those that don't change ignore the call, so only the old and
    // the new kind animate.
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        m_views.categoryButtons[i]->SetToggled(kKinds[i] == m_skinCategory, skipAnimation);
}

void SkinSelectionController::UpdateButtonsActive(int skinId)
{
    // Inactive buttons may still hold skins of a kind shown earlier, whose ids can equal this one,
    // so they are left out.
    for (SkinButton* button : m_spawnedButtons)
        if (button->GetGameObject().ActiveSelf())
            button->SetActive(button->Skin() != nullptr && button->Skin()->Id() == skinId, false);
}
} // namespace Zarnith
