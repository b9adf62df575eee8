#include "Flow/UnlockedSkinsShowHelper.h"

#include "Common/PopupAwaiter.h"
#include "Flow/UnlockedSkinPopup.h"
#include "Progression/SkinsToShow.h"

namespace Zarnith
{
Engine::Task<> UnlockedSkinsShowHelper::ShowSkin(UnlockedSkinPopup& popup, const Skin& skin)
{
    popup.SetSkin(skin);
    // Listening before the show: a dismissal during the show animation is not missed.
    Moltrask::PopupAwaiter closed(popup);
    co_await popup.ShowAsync();
    co_await closed;
}

Engine::Task<> UnlockedSkinsShowHelper::ShowUnlockedSkins()
{
    // Tied to the popup: the presentation ends with the scene that holds it.
    UnlockedSkinPopup& popup = m_popup;
    SkinsToShow& skins = m_skinsToShow;
    auto present = [](const Engine::Component&, UnlockedSkinPopup& popup, SkinsToShow& skins) -> Engine::Task<> {
        while (skins.Count() > 0)
            co_await ShowSkin(popup, *skins.First());
    };
    co_await present(popup, popup, skins);
    if (skins.HasDaily() && m_dailyRewardShow)
        co_await m_dailyRewardShow();
}
} // namespace Zarnith
