#pragma once
#include <cstdint>

#include "Gameplay/Scoring/IStats.h"

namespace Zarnith
{
// The numbers both one run and the lifetime totals have; 64-bit, since lifetime totals grow
// without end.
class ICommonStats : public virtual IStats
{
public:
    virtual std::int64_t Deaths() const = 0;
    virtual std::int64_t Score() const = 0;
    virtual std::int64_t BonusKilled() const = 0;
    virtual std::int64_t BonusCollected() const = 0;
    virtual std::int64_t EnemiesKilled() const = 0;
    virtual std::int64_t Rotations() const = 0;
    virtual std::int64_t LongestChainCollected() const = 0;
    virtual std::int64_t LongestChainKilled() const = 0;
};
} // namespace Zarnith
