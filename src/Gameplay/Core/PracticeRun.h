#pragma once
#include <cstdint>
#include <limits>

#include "Common/Event.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/IRestartable.h"
#include "Gameplay/Core/PracticeRequest.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
class GameplayState;

// The rules of a practice run: it plays at its speed, an enemy that gets in only counts when it
// cannot fail, and nothing it does reaches the saved progress, the quests or the skins (it stands
// in for the progress record and the awarder of a real run). The part it plays is the assembler's.
class PracticeRun final : public IProgressRecord, public IGameplayAwarder, public IRestartable, public Engine::IDisposable
{
public:
    // The player's best is only shown, never beaten: `progress` may be none.
    PracticeRun(PracticeRequest request, IProgressRecord* progress);

    const PracticeRequest& Request() const { return m_request; }
    bool NoFail() const { return m_request.noFail; }
    // The enemies that got in this run.
    int Entered() const { return m_entered; }
    void CountEntered();
    Moltrask::Event<> EnemyEntered;

    std::int64_t BestScore() const override;
    // A practice run sets no best, so none can fall to it: it has the highest there is to beat.
    std::optional<int> LevelBest(const Level&, GameplayMode) const override { return std::numeric_limits<int>::max(); }
    void RegisterGameplayStats(const GameplayStats&) override {}
    // Completed when nothing got in, failed otherwise; lost when an enemy ended it.
    GameplayResult AwardGameplay(GameplayState& state) override;

    void Restart() override;
    void Dispose() override;

private:
    PracticeRequest m_request;
    IProgressRecord* m_progress;
    int m_entered = 0;
};
} // namespace Zarnith
