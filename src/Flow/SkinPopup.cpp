/*
 * Fills the popup from a skin just before it appears. Show stores the skin and hands over to the
 * base class, and BeforeShowing reads it back, so a skin must be set by then.
 */
#include "Flow/SkinPopup.h"

#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Progression/IGameplayQuantityQuest.h"
#include "Progression/IQuantityQuest.h"
#include "Progression/Quest.h"
#include "Progression/QuestUtility.h"
#include "Progression/Skin.h"

namespace Zarnith
{
void SkinPopup::Show(const Zarnith::Skin& skin)
{
    // Also keeps Skin() in agreement with the picture on display.
    if (IsVisible())
        return;
    m_skin = &skin;
    Show();
}

void SkinPopup::BeforeShowing()
{
    m_parts.image->SetSprite(m_skin->Sprite());
    m_parts.descriptionLabel->SetText(m_skin->Description());
    // Only a lifetime total has a progress to show; a single run's feat is done or not.
    const auto* quantity = dynamic_cast<const IQuantityQuest*>(m_skin->Quest());
    // A skin whose quest is missing or has no quantity makes the cast null, and the row is hidden.
    // A lifetime quest for 100 with 37 done shows "37 / 100".
    const bool lifetime = quantity != nullptr && dynamic_cast<const IGameplayQuantityQuest*>(quantity) == nullptr;
    m_parts.progressLabel->SetText(
        lifetime ? Engine::Debug::Format("{0} / {1}",
                                         QuestUtility::GetGlobalQuantity(quantity->Number(), m_saveController->State()),
                                         quantity->Quantity())
                 : "");
    m_parts.progressRow->SetActive(lifetime);
    MenuPopup::BeforeShowing();
}
} // namespace Zarnith
