#pragma once
#include <functional>
#include <vector>

#include "Flow/PopupBase.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class CommonSfx;
class DailyReward;
class SaveController;
class Skin;

// The row of login days with their skins: the days before today checked, today's reward
// offered with a burst and then an outline, and one button that claims it (or closes).
class DailyRewardPopup final : public Moltrask::PopupBase
{
public:
    static constexpr const char* kClaimLabel = "Claim";
    static constexpr const char* kCloseLabel = "Close";

    const char* Name() const override { return "DailyRewardPopup"; }

    // The tiles in day order (the first for day 1) and the button's label.
    void SetParts(std::vector<DailyReward*> rewards, Engine::Text& buttonLabel);
    void Initialize(SaveController& saveController, CommonSfx* sfx);
    // Shows the day's skin before the row checks it; none: claiming only checks it.
    void SetUnlockedSkinPresenter(std::function<Engine::Task<>(const Skin&)> present) { m_presentSkin = std::move(present); }

    int Day() const;
    bool CanClaim() const { return m_canClaim; }
    const std::vector<DailyReward*>& Rewards() const { return m_rewards; }

    void Show(bool canClaim) { (void)ShowAsync(canClaim); }
    Engine::Task<> ShowAsync(bool canClaim);
    // The button: claims the day's reward when that is allowed, else closes.
    void ButtonClicked();

protected:
    void BeforeShowing() override;
    void BeforeHiding() override;

private:
    Engine::Task<> Claim();
    void SetCanClaim(bool canClaim);

    std::vector<DailyReward*> m_rewards;
    Engine::Text* m_buttonLabel = nullptr;
    SaveController* m_saveController = nullptr;
    CommonSfx* m_sfx = nullptr;
    std::function<Engine::Task<>(const Skin&)> m_presentSkin;
    bool m_canClaim = false;
};
} // namespace Zarnith
