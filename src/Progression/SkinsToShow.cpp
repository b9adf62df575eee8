/*
 * Sorts unlocked skins by their quest into one daily slot and a queue that keeps the order of
 * adding.
 */
#include "Progression/SkinsToShow.h"

#include <algorithm>

#include "Progression/IQuantityQuest.h"
#include "Progression/Quest.h"

namespace Zarnith
{
bool SkinsToShow::IsDaily(const Skin& skin)
{
    // A skin without a quest casts to null and so counts as ordinary.
    const auto* quest = dynamic_cast<const IQuantityQuest*>(static_cast<const IQuest*>(skin.Quest()));
    return quest != nullptr && quest->Number() == QuestQuantity::DaysLoggedIn;
}

void SkinsToShow::Add(const Skin& skin)
{
    if (IsDaily(skin))
        m_dailySkin = &skin;
    else
        m_skins.push_back(&skin);
}

void SkinsToShow::Remove(const Skin& skin)
{
    // The queue is searched by address, so a copy of a waiting skin removes nothing.
    if (IsDaily(skin))
        m_dailySkin = nullptr;
    else if (const auto it = std::find(m_skins.begin(), m_skins.end(), &skin); it != m_skins.end())
        m_skins.erase(it);
}
} // namespace Zarnith
