#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "Persistence/IGlobalStats.h"
#include "Persistence/IPossessionStats.h"

namespace Zarnith
{
// The player's whole progress, as stored in the file "Save". A default-constructed state has all
// numbers 0 and no maps; Reset() makes the fresh state of a first start.
class State final : public IGlobalStats, public IPossessionStats
{
public:
    static constexpr const char* kTypeName = "State";
    static const char* GetFileName() { return "Save"; }

    State() = default;
    // Subscribers belong to an object, not to its values: copies start without any.
    State(const State& other) : State() { *this = other; }
    State& operator=(const State& other);

    void Reset();

    int EyeSkinIndex() const { return m_eyeSkinIndex; }
    void SetEyeSkinIndex(int value) { m_eyeSkinIndex = value; }
    int ThornSkinIndex() const { return m_thornSkinIndex; }
    void SetThornSkinIndex(int value) { m_thornSkinIndex = value; }
    int BonusSkinIndex() const { return m_bonusSkinIndex; }
    void SetBonusSkinIndex(int value) { m_bonusSkinIndex = value; }
    int EnemySkinIndex() const { return m_enemySkinIndex; }
    void SetEnemySkinIndex(int value) { m_enemySkinIndex = value; }

    const UnlockedSkinsMap* UnlockedSkins() const override { return m_unlockedSkins ? &*m_unlockedSkins : nullptr; }
    std::optional<UnlockedSkinsMap>& MutableUnlockedSkins() { return m_unlockedSkins; }
    const LevelsCompletedMap* LevelsCompleted() const override
    {
        return m_levelsCompleted ? &*m_levelsCompleted : nullptr;
    }
    std::optional<LevelsCompletedMap>& MutableLevelsCompleted() { return m_levelsCompleted; }

    int GamesPlayed() const override { return m_gamesPlayed; }
    void SetGamesPlayed(int value) { m_gamesPlayed = value; }
    int Score() const override { return m_score; }
    void SetScore(int value) { m_score = value; }
    int BestScore() const override { return m_bestScore; }
    void SetBestScore(int value) { m_bestScore = value; }
    int BonusKilled() const override { return m_bonusKilled; }
    void SetBonusKilled(int value) { m_bonusKilled = value; }
    int BonusCollected() const override { return m_bonusCollected; }
    void SetBonusCollected(int value) { m_bonusCollected = value; }
    int EnemiesKilled() const override { return m_enemiesKilled; }
    void SetEnemiesKilled(int value) { m_enemiesKilled = value; }
    int Rotations() const override { return m_rotations; }
    void SetRotations(int value) { m_rotations = value; }
    int Deaths() const override { return m_deaths; }
    void SetDeaths(int value) { m_deaths = value; }
    int LongestChainCollected() const override { return m_longestChainCollected; }
    void SetLongestChainCollected(int value) { m_longestChainCollected = value; }
    int LongestChainKilled() const override { return m_longestChainKilled; }
    void SetLongestChainKilled(int value) { m_longestChainKilled = value; }
    int DaysLoggedIn() const override { return m_daysLoggedIn; }
    // Raises DailyLogin only when the count changes.
    void SetDaysLoggedIn(int value);
    std::int64_t LastLoginTimestamp() const { return m_lastLoginTimestamp; }
    void SetLastLoginTimestamp(std::int64_t value) { m_lastLoginTimestamp = value; }

    int SkinsUnlockedCount() const override;
    int LevelsCompletedCount() const override;
    int GetLevelsCompletedCount(GameplayMode mode) const;

    Moltrask::Event<>& DailyLogin() override { return m_dailyLogin; }

    friend void to_json(nlohmann::ordered_json& json, const State& state);
    friend void from_json(const nlohmann::ordered_json& json, State& state);

private:
    int m_eyeSkinIndex = 0;
    int m_thornSkinIndex = 0;
    int m_bonusSkinIndex = 0;
    int m_enemySkinIndex = 0;
    std::optional<UnlockedSkinsMap> m_unlockedSkins;
    std::optional<LevelsCompletedMap> m_levelsCompleted;
    int m_gamesPlayed = 0;
    int m_score = 0;
    int m_bestScore = 0;
    int m_bonusKilled = 0;
    int m_bonusCollected = 0;
    int m_enemiesKilled = 0;
    int m_rotations = 0;
    int m_deaths = 0;
    int m_longestChainCollected = 0;
    int m_longestChainKilled = 0;
    int m_daysLoggedIn = 0;
    std::int64_t m_lastLoginTimestamp = 0;

    Moltrask::Event<> m_dailyLogin; // not stored
};
} // namespace Zarnith
