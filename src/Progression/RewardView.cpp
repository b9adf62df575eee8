/*
 * Queues skins as the save reports them unlocked and presents them in that order. Enabling the
 * view freezes time and shows the first; each further ShowNextSkin call moves on by one, until the
 * queue runs out and the view hides, restores time and reports that nothing is left.
 */
#include "Progression/RewardView.h"

#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
RewardView::~RewardView()
{
    // Without Initialize there is no subscription to undo. The save controller must outlive this
    // view.
    if (m_saveController != nullptr)
        m_saveController->SkinUnlocked.Remove(this, &RewardView::StoreUnlockedSkin);
}

void RewardView::Initialize(SaveController& saveController, const SkinDatabase& skinDatabase)
{
    m_saveController = &saveController;
    m_skinDatabase = &skinDatabase;
    m_newlyUnlockedSkins.clear();
    m_saveController->SkinUnlocked.Add(this, &RewardView::StoreUnlockedSkin);
}

void RewardView::StoreUnlockedSkin(Skinnable skinnable, int skinId)
{
    // An id the database doesn't know is dropped. The queue holds plain pointers, so the
    // database's skins must stay in place until shown.
    if (const Skin* skin = m_skinDatabase->FindSkin(skinnable, skinId))
        m_newlyUnlockedSkins.push_back(skin);
}

void RewardView::OnEnable() { StartShowingSkins(); }

void RewardView::StartShowingSkins()
{
    Engine::Time::SetTimeScale(0.0f);
    ShowNextSkin();
}

void RewardView::ShowNextSkin()
{
    // Enabling the hidden view freezes time and shows the next skin itself; showing it here as
    // well would show that skin twice and skip the one after it.
    if (!GetGameObject().ActiveSelf())
    {
        GetGameObject().SetActive(true);
        if (GetGameObject().ActiveInHierarchy())
            return;
    }
    if (m_currentSkinIndex >= static_cast<int>(m_newlyUnlockedSkins.size()))
    {
        GetGameObject().SetActive(false);
        StopShowingSkins();
        return;
    }
    m_image.SetSprite(m_newlyUnlockedSkins[static_cast<std::size_t>(m_currentSkinIndex)]->Sprite());
    GetGameObject().SetActive(true);
    // Raised before the index moves on, so WaitingCount still includes the skin on screen: 2 for
    // the first of two.
    RewardShown.Raise();
    ++m_currentSkinIndex;
}

void RewardView::StopShowingSkins()
{
    m_currentSkinIndex = 0;
    m_newlyUnlockedSkins.clear();
    // Sets normal speed, not the scale that held before the freeze.
    Engine::Time::SetTimeScale(1.0f);
    NoRewardsLeft.Raise();
}
} // namespace Zarnith
