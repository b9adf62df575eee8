#pragma once
#include <functional>

#include "Flow/IUnlockedSkinsShower.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Zarnith
{
class Skin;
class SkinsToShow;
class UnlockedSkinPopup;

// Presents the skins unlocked since the last presentation, one popup at a time, after a run.
class UnlockedSkinsShowHelper final : public IUnlockedSkinsShower
{
public:
    // Shows the daily-reward popup with claiming allowed and completes once it has closed.
    using DailyRewardShow = std::function<Engine::Task<>()>;

    UnlockedSkinsShowHelper(SkinsToShow& skinsToShow, UnlockedSkinPopup& popup)
        : m_skinsToShow(skinsToShow), m_popup(popup)
    {
    }

    // Set by the daily rewards; without it a waiting daily skin stays for later.
    void SetDailyRewardShow(DailyRewardShow show) { m_dailyRewardShow = std::move(show); }

    // One skin's popup, until the player dismisses it (the daily reward's claim shows its skin so).
    static Engine::Task<> ShowSkin(UnlockedSkinPopup& popup, const Skin& skin);

    // Every waiting skin in unlock order, each shown until the player dismisses it, then the
    // daily reward if one waits.
    Engine::Task<> ShowUnlockedSkins() override;

private:
    SkinsToShow& m_skinsToShow;
    UnlockedSkinPopup& m_popup;
    DailyRewardShow m_dailyRewardShow;
};
} // namespace Zarnith
