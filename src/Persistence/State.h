#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "Persistence/IGlobalStats.h"
#include "Persistence/IPossessionStats.h"

namespace Zarnith
{
// The player's whole progress, as stored in the file "Save". A default-constructed state has all
// numbers 0 and no maps; Reset() makes the fresh state of a first start. The lifetime totals are
// 64-bit and never negative: a save with a negative one is damaged.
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
    // A save from before levels kept their bests has none.
    std::optional<int> LevelBest(GameplayMode mode, int levelId) const;
    // True when the score beat the level's best (or it had none) and is now its best.
    bool RaiseLevelBest(GameplayMode mode, int levelId, int score);

    std::int64_t GamesPlayed() const override { return m_gamesPlayed; }
    void SetGamesPlayed(std::int64_t value) { m_gamesPlayed = value; }
    std::int64_t Score() const override { return m_score; }
    void SetScore(std::int64_t value) { m_score = value; }
    std::int64_t BestScore() const override { return m_bestScore; }
    void SetBestScore(std::int64_t value) { m_bestScore = value; }
    std::int64_t BonusKilled() const override { return m_bonusKilled; }
    void SetBonusKilled(std::int64_t value) { m_bonusKilled = value; }
    std::int64_t BonusCollected() const override { return m_bonusCollected; }
    void SetBonusCollected(std::int64_t value) { m_bonusCollected = value; }
    std::int64_t EnemiesKilled() const override { return m_enemiesKilled; }
    void SetEnemiesKilled(std::int64_t value) { m_enemiesKilled = value; }
    std::int64_t Rotations() const override { return m_rotations; }
    void SetRotations(std::int64_t value) { m_rotations = value; }
    std::int64_t Deaths() const override { return m_deaths; }
    void SetDeaths(std::int64_t value) { m_deaths = value; }
    std::int64_t LongestChainCollected() const override { return m_longestChainCollected; }
    void SetLongestChainCollected(std::int64_t value) { m_longestChainCollected = value; }
    std::int64_t LongestChainKilled() const override { return m_longestChainKilled; }
    void SetLongestChainKilled(std::int64_t value) { m_longestChainKilled = value; }
    int DaysLoggedIn() const override { return m_daysLoggedIn; }
    // Raises DailyLogin only when the count changes.
    void SetDaysLoggedIn(int value);
    std::int64_t LastLoginTimestamp() const { return m_lastLoginTimestamp; }
    void SetLastLoginTimestamp(std::int64_t value) { m_lastLoginTimestamp = value; }

    // Adds what a session played while the stored progress could not be read (and this state was
    // a fresh one) to the stored progress: totals add up, records and possessions merge.
    void Absorb(const State& session, std::int64_t secondsPerDay);
    // total + amount, held at the ends of the 64-bit range instead of wrapping.
    static std::int64_t AddSaturating(std::int64_t total, std::int64_t amount);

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
    std::optional<LevelBestsMap> m_levelBests; // stored last, and only once a level has a best
    std::int64_t m_gamesPlayed = 0;
    std::int64_t m_score = 0;
    std::int64_t m_bestScore = 0;
    std::int64_t m_bonusKilled = 0;
    std::int64_t m_bonusCollected = 0;
    std::int64_t m_enemiesKilled = 0;
    std::int64_t m_rotations = 0;
    std::int64_t m_deaths = 0;
    std::int64_t m_longestChainCollected = 0;
    std::int64_t m_longestChainKilled = 0;
    int m_daysLoggedIn = 0;
    std::int64_t m_lastLoginTimestamp = 0;

    Moltrask::Event<> m_dailyLogin; // not stored
};
} // namespace Zarnith
