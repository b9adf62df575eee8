#pragma once
#include <cstdint>

#include "Gameplay/Core/GameplayHost.h"

namespace Zarnith
{
// The rules of a run watched again in the field it was played in: it plays as the run did, to the
// result the run had, and nothing of it reaches the save, the quests, the skins or the ad timer,
// which the run itself has already changed. It stands in for the progress record, the awarder and
// the ad timer of a real run.
class RewatchedRun final : public IProgressRecord, public IGameplayAwarder, public IAdTimer
{
public:
    // `bestBefore`: the best the run had to beat, which it may have become since.
    explicit RewatchedRun(std::int64_t bestBefore) : m_bestBefore(bestBefore) {}

    std::int64_t BestScore() const override { return m_bestBefore; }
    // A level's run had its level's best to beat.
    std::optional<int> LevelBest(const Level&, GameplayMode) const override { return static_cast<int>(m_bestBefore); }
    void RegisterGameplayStats(const GameplayStats&) override {}
    GameplayResult AwardGameplay(GameplayState& state) override;
    void ResetTimer() override {}

private:
    std::int64_t m_bestBefore;
};
} // namespace Zarnith
