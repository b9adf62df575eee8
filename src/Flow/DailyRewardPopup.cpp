/*
 * Runs the login-day row from opening to claim. ShowAsync opens the popup, then checks the past
 * tiles and either unlocks or checks today's; the button claims while m_canClaim is set and closes
 * otherwise. Both paths take the day from the save state and clamp it to the row to find the tile.
 */
#include "Flow/DailyRewardPopup.h"

#include <algorithm>

#include "Audio/CommonSfx.h"
#include "Flow/DailyReward.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void DailyRewardPopup::SetParts(std::vector<DailyReward*> rewards, Engine::Text& buttonLabel)
{
    m_rewards = std::move(rewards);
    m_buttonLabel = &buttonLabel;
}

void DailyRewardPopup::Initialize(SaveController& saveController, CommonSfx* sfx)
{
    // A counted login day is not offered here: its skin waits for the rewards of the game over.
    m_saveController = &saveController;
    m_sfx = sfx;
}

int DailyRewardPopup::Day() const { return m_saveController != nullptr ? m_saveController->State().DaysLoggedIn() : 0; }

void DailyRewardPopup::SetCanClaim(bool canClaim)
{
    m_canClaim = canClaim;
    if (m_buttonLabel != nullptr)
        m_buttonLabel->SetText(canClaim ? kClaimLabel : kCloseLabel);
}

void DailyRewardPopup::BeforeShowing()
{
    if (m_sfx != nullptr)
        m_sfx->Play(CommonSfx::Event::PopupOpening);
}

void DailyRewardPopup::BeforeHiding()
{
    if (m_sfx != nullptr)
        m_sfx->Play(CommonSfx::Event::PopupClosing);
}

Engine::Task<> DailyRewardPopup::ShowAsync(bool canClaim)
{
    SetCanClaim(canClaim);
    co_await PopupBase::ShowAsync();
    const int day = Day();
    if (day == 0 || m_rewards.empty())
        co_return;
    // With 7 tiles, day 3 gives index 2, so tiles 0 and 1 are checked and tile 2 is today's; day
    // 10 is clamped to 7 and gives the last index, 6.
    const int last = std::clamp(day, 1, static_cast<int>(m_rewards.size())) - 1;
    for (int i = 0; i < last; ++i)
        m_rewards[static_cast<std::size_t>(i)]->Check();
    // Reads the member, not the argument: the button may have claimed while the popup was opening.
    if (m_canClaim)
        co_await m_rewards[static_cast<std::size_t>(last)]->UnlockAsync();
    else
        m_rewards[static_cast<std::size_t>(last)]->Check();
}

void DailyRewardPopup::ButtonClicked()
{
    if (m_canClaim)
        (void)Claim();
    else
        Hide();
}

Engine::Task<> DailyRewardPopup::Claim()
{
    // Cleared before the first wait, so a second press closes the popup instead of claiming again.
    SetCanClaim(false);
    // With the lower bound 0, no login day or an empty row gives -1, which just closes.
    const int position = std::clamp(Day(), 0, static_cast<int>(m_rewards.size())) - 1;
    if (position < 0)
    {
        Hide();
        co_return;
    }
    DailyReward& reward = *m_rewards[static_cast<std::size_t>(position)];
    reward.StopAnimation();
    if (m_presentSkin && reward.Skin() != nullptr)
        co_await m_presentSkin(*reward.Skin());
    reward.Check();
    Hide();
}
} // namespace Zarnith
