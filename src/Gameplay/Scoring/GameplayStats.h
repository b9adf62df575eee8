#pragma once
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Persistence/ICommonStats.h"

namespace Zarnith
{
// The statistics of one run, filled by the tracker and registered with the save at its end.
class GameplayStats final : public IGameplayStats, public virtual ICommonStats
{
public:
    GameplayStats() { Reset(); }

    // Counters to 0; type and mode from the current gameplay configuration.
    void Reset() override;

    int Score() const override { return m_score; }
    void SetScore(int value) { m_score = value; }
    int BonusKilled() const override { return m_bonusKilled; }
    void SetBonusKilled(int value) { m_bonusKilled = value; }
    int BonusCollected() const override { return m_bonusCollected; }
    void SetBonusCollected(int value) { m_bonusCollected = value; }
    int EnemiesKilled() const override { return m_enemiesKilled; }
    void SetEnemiesKilled(int value) { m_enemiesKilled = value; }
    int Rotations() const override { return m_rotations; }
    void SetRotations(int value) { m_rotations = value; }
    int LongestCombo() const { return m_longestCombo; }
    void SetLongestCombo(int value) { m_longestCombo = value; }
    int LongestChainCollected() const override { return m_longestChainCollected; }
    void SetLongestChainCollected(int value) { m_longestChainCollected = value; }
    int LongestChainKilled() const override { return m_longestChainKilled; }
    void SetLongestChainKilled(int value) { m_longestChainKilled = value; }
    GameplayType Type() const { return m_type; }
    void SetType(GameplayType value) { m_type = value; }
    GameplayMode Mode() const { return m_mode; }
    void SetMode(GameplayMode value) { m_mode = value; }
    int Deaths() const override { return m_deaths; }
    void SetDeaths(int value) { m_deaths = value; }

private:
    int m_score = 0;
    int m_bonusKilled = 0;
    int m_bonusCollected = 0;
    int m_enemiesKilled = 0;
    int m_rotations = 0;
    int m_longestCombo = 0;
    int m_longestChainCollected = 0;
    int m_longestChainKilled = 0;
    GameplayType m_type = GameplayType::Survival;
    GameplayMode m_mode = GameplayMode::Normal;
    int m_deaths = 0;
};
} // namespace Zarnith
