#pragma once
#include <vector>

namespace Engine
{
class Scene;
}

namespace Zarnith
{
class DailyRewardPopup;
class SkinDatabase;
class Skin;

// The daily-reward dialog: one tile per login day that unlocks a skin, in day order, and the
// Claim button.
class DailyRewardLayout
{
public:
    // The skins whose quest asks for at least n login days, by n; the tile of day n shows the
    // n-th. Days without such a skin make no tile.
    static std::vector<const Skin*> DailySkins(const SkinDatabase& skins);
    static DailyRewardPopup& Build(Engine::Scene& scene, const std::vector<const Skin*>& dailySkins);
};
} // namespace Zarnith
