/*
 * Connects the save, the popup and the queue of skins to show through two events. An unlock adds
 * the skin to the queue, and the popup's Shown event removes the skin it holds. Both handlers use
 * the references given at construction, so these objects must outlive this one.
 */
#include "Flow/SkinsToShowSystem.h"

#include "Flow/UnlockedSkinPopup.h"
#include "Persistence/SaveController.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinsToShow.h"

namespace Zarnith
{
SkinsToShowSystem::SkinsToShowSystem(UnlockedSkinPopup& popup, SkinsToShow& skinsToShow,
                                     SaveController& saveController, const SkinDatabase& skinDatabase)
    : m_popup(popup), m_skinsToShow(skinsToShow), m_saveController(saveController), m_skinDatabase(skinDatabase)
{
    m_saveController.SkinUnlocked.Add(this, &SkinsToShowSystem::OnSkinUnlocked);
    m_shownToken = m_popup.Shown().Add(this, &SkinsToShowSystem::OnPopupShown);
}

SkinsToShowSystem::~SkinsToShowSystem()
{
    m_saveController.SkinUnlocked.Remove(this, &SkinsToShowSystem::OnSkinUnlocked);
    m_popup.Shown().Remove(m_shownToken);
}

void SkinsToShowSystem::OnSkinUnlocked(Skinnable skinnable, int skinId)
{
    // An id the database doesn't know for this kind is ignored.
    if (const Skin* skin = m_skinDatabase.FindSkin(skinnable, skinId))
        m_skinsToShow.Add(*skin);
}

void SkinsToShowSystem::OnPopupShown()
{
    // The popup may hold no skin, and then the queue stays as it is.
    if (const Skin* skin = m_popup.Skin())
        m_skinsToShow.Remove(*skin);
}
} // namespace Zarnith
