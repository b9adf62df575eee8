#pragma once
#include "Persistence/IStats.h"

namespace Zarnith
{
// The numbers both one run and the lifetime totals have.
class ICommonStats : public virtual IStats
{
public:
    virtual int Deaths() const = 0;
    virtual int Score() const = 0;
    virtual int BonusKilled() const = 0;
    virtual int BonusCollected() const = 0;
    virtual int EnemiesKilled() const = 0;
    virtual int Rotations() const = 0;
    virtual int LongestChainCollected() const = 0;
    virtual int LongestChainKilled() const = 0;
};
} // namespace Zarnith
