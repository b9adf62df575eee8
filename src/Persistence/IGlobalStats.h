#pragma once
#include "Common/Event.h"
#include "Gameplay/Scoring/ICommonStats.h"

namespace Zarnith
{
// The lifetime totals of the save.
class IGlobalStats : public virtual ICommonStats
{
public:
    virtual int SkinsUnlockedCount() const = 0;
    virtual int LevelsCompletedCount() const = 0;
    virtual std::int64_t GamesPlayed() const = 0;
    virtual std::int64_t BestScore() const = 0;
    virtual int DaysLoggedIn() const = 0;
    virtual Moltrask::Event<>& DailyLogin() = 0;
};
} // namespace Zarnith
