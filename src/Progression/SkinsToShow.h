#pragma once
#include <vector>

#include "Progression/Skin.h"

namespace Zarnith
{
// Freshly unlocked skins waiting to be presented, in unlock order, and the one waiting
// login-day reward (a newer one replaces it).
class SkinsToShow
{
public:
    const Skin* DailySkin() const { return m_dailySkin; }
    void SetDailySkin(const Skin* skin) { m_dailySkin = skin; }
    bool HasDaily() const { return m_dailySkin != nullptr; }
    int Count() const { return static_cast<int>(m_skins.size()); }
    int CountIncludingDaily() const { return Count() + (HasDaily() ? 1 : 0); }
    // The first waiting ordinary skin, or none.
    const Skin* First() const { return m_skins.empty() ? nullptr : m_skins.front(); }

    // A skin whose quest counts login days.
    static bool IsDaily(const Skin& skin);
    void Add(const Skin& skin);
    void Remove(const Skin& skin);
    void RemoveDaily() { m_dailySkin = nullptr; }

private:
    std::vector<const Skin*> m_skins;
    const Skin* m_dailySkin = nullptr;
};
} // namespace Zarnith
