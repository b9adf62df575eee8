#pragma once
#include <map>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Scoring/IStats.h"
#include "Gameplay/Core/Skinnable.h"

namespace Zarnith
{
using UnlockedSkinsMap = std::map<Skinnable, std::vector<int>>;
using LevelsCompletedMap = std::map<GameplayMode, std::vector<int>>;
// The best score of each level played, by mode and level id.
using LevelBestsMap = std::map<GameplayMode, std::map<int, int>>;

// What the player owns: unlocked skins and completed levels (absent in a state never reset).
class IPossessionStats : public virtual IStats
{
public:
    virtual const UnlockedSkinsMap* UnlockedSkins() const = 0;
    virtual const LevelsCompletedMap* LevelsCompleted() const = 0;
};
} // namespace Zarnith
