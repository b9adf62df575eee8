/*
 * Holds one run's numbers as plain values behind read-only interfaces, so that readers see only
 * getters while the code filling the record uses the setters of the concrete class. The setters do
 * no counting or comparing: sums and maxima are worked out by the caller from the current value.
 * Virtual inheritance of ICommonStats lets its path and any other virtual one share a single base.
 */
#pragma once
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Scoring/ICommonStats.h"

namespace Zarnith
{
// The statistics of one run, filled by the tracker and registered with the save at its end.
class GameplayStats final : public IGameplayStats, public virtual ICommonStats
{
public:
    // The class is final, so this virtual call made during construction runs its own Reset.
    GameplayStats() { Reset(); }

    // Counters to 0; type and mode from the current gameplay configuration.
    void Reset() override;

    std::int64_t Score() const override { return m_score; }
    // Replaces the total; a score difference must not be passed here.
    void SetScore(std::int64_t value) { m_score = value; }
    std::int64_t BonusKilled() const override { return m_bonusKilled; }
    void SetBonusKilled(std::int64_t value) { m_bonusKilled = value; }
    std::int64_t BonusCollected() const override { return m_bonusCollected; }
    void SetBonusCollected(std::int64_t value) { m_bonusCollected = value; }
    std::int64_t EnemiesKilled() const override { return m_enemiesKilled; }
    void SetEnemiesKilled(std::int64_t value) { m_enemiesKilled = value; }
    std::int64_t Rotations() const override { return m_rotations; }
    void SetRotations(std::int64_t value) { m_rotations = value; }
    // An int, like the combo count it is taken from, and not among the ICommonStats numbers.
    int LongestCombo() const { return m_longestCombo; }
    void SetLongestCombo(int value) { m_longestCombo = value; }
    std::int64_t LongestChainCollected() const override { return m_longestChainCollected; }
    // Stores even a smaller value, so the caller must compare with the current maximum first.
    void SetLongestChainCollected(std::int64_t value) { m_longestChainCollected = value; }
    std::int64_t LongestChainKilled() const override { return m_longestChainKilled; }
    void SetLongestChainKilled(std::int64_t value) { m_longestChainKilled = value; }
    GameplayType Type() const { return m_type; }
    void SetType(GameplayType value) { m_type = value; }
    GameplayMode Mode() const { return m_mode; }
    void SetMode(GameplayMode value) { m_mode = value; }
    std::int64_t Deaths() const override { return m_deaths; }
    void SetDeaths(std::int64_t value) { m_deaths = value; }

private:
    std::int64_t m_score = 0;
    std::int64_t m_bonusKilled = 0;
    std::int64_t m_bonusCollected = 0;
    std::int64_t m_enemiesKilled = 0;
    std::int64_t m_rotations = 0;
    int m_longestCombo = 0;
    std::int64_t m_longestChainCollected = 0;
    std::int64_t m_longestChainKilled = 0;
    GameplayType m_type = GameplayType::Survival;
    GameplayMode m_mode = GameplayMode::Normal;
    std::int64_t m_deaths = 0;
};
} // namespace Zarnith
