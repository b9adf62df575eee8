/*
 * Drives one day's tile by switching its burst, outline and check objects on and off. The queries
 * read those objects' own active flags, so the tile keeps no second copy of that state.
 */
#include "Flow/DailyReward.h"

#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tasks/Delay.h"
#include "Platform/Engine/UI/Text.h"
#include "Progression/Skin.h"

namespace Zarnith
{
void DailyReward::SetDay(int day)
{
    m_day = day;
    if (m_parts.label != nullptr)
        m_parts.label->SetText(Engine::Debug::Format(kDayFormat, day));
}

std::shared_ptr<const Engine::Sprite> DailyReward::Sprite() const { return m_skin ? m_skin->Sprite() : nullptr; }

Engine::Task<> DailyReward::UnlockAsync()
{
    // With reduced motion the burst stays off, yet the outline still comes after the same wait.
    m_parts.burst->SetActive(!Preferences::ReducedMotion());
    // Real time: the row is offered while the game's time may stand still.
    co_await Engine::RealtimeDelay(kUnlockSeconds);
    m_parts.outline->SetActive(true);
}

void DailyReward::Check() { m_parts.check->SetActive(true); }

// Ends the offer only; a check mark already set stays.
void DailyReward::StopAnimation()
{
    m_parts.burst->SetActive(false);
    m_parts.outline->SetActive(false);
}

bool DailyReward::IsChecked() const { return m_parts.check->ActiveSelf(); }
bool DailyReward::IsBursting() const { return m_parts.burst->ActiveSelf(); }
bool DailyReward::HasOutline() const { return m_parts.outline->ActiveSelf(); }
} // namespace Zarnith
