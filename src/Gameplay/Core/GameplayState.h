#pragma once
#include "Common/Event.h"
#include "Platform/Ads/ShowOptions.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
// Phase, result and continue flag of one run, and the events the play field hangs on.
class GameplayState : public IRestartable, public Engine::IInitializable, public Engine::IDisposable
{
public:
    GameplayState(IGameplayHost* host, IGameplayStats* stats);
    GameplayState(const GameplayState&) = delete;
    GameplayState& operator=(const GameplayState&) = delete;

    // Once the scene's container is built / when the scene is torn down.
    void Initialize() override;
    void Dispose() override;

    GameplayPhase Phase() const { return m_phase; }
    // Raises PhaseChanged only when the phase differs.
    void SetPhase(GameplayPhase phase);
    // Back from a pause into the phase it interrupted. IsResuming() answers true while its
    // PhaseChanged is raised, so a run that goes on in Setup is not taken for one that starts.
    void ResumeInto(GameplayPhase phase);
    bool IsResuming() const { return m_resuming; }
    GameplayMode Mode() const { return m_mode; }
    void SetMode(GameplayMode mode) { m_mode = mode; }
    const Zarnith::Level* Level() const { return m_level; }
    void SetLevel(const Zarnith::Level* level) { m_level = level; }
    bool CanContinue() const { return m_canContinue; }
    void SetCanContinue(bool canContinue) { m_canContinue = canContinue; }
    GameplayResult Result() const { return m_result; }
    void SetResult(GameplayResult result) { m_result = result; }
    IGameplayStats* Stats() const { return m_stats; }

    bool IsLevel() const { return m_level != nullptr; }
    bool IsSurvival() const { return m_level == nullptr; }

    void Restart() override;
    void MaybeContinue();
    void Die();
    // The end events are raised before the phase changes, so their handlers see the last phase.
    void GameOver();
    void Continue();
    // The player gave the run up (the restart key): it ends as a death does, with no offer to
    // continue, and its end shows no dialog since a new run follows at once.
    void Abandon();
    bool Abandoned() const { return m_abandoned; }

    Moltrask::Event<> Died;
    // The run is being given up, at this instant: what is due up to it is judged first.
    Moltrask::Event<> Abandoning;
    Moltrask::Event<> Continued;
    // The continue offer stays up: a video it showed did not buy the continue.
    Moltrask::Event<Ads::ShowResult> ContinueVideoFailed;
    Moltrask::Event<GameplayPhase> PhaseChanged;
    Moltrask::Event<> BeforeGameIsOver;
    Moltrask::Event<> GameIsOver;

private:
    IGameplayHost* m_gameController;
    IGameplayStats* m_stats;
    GameplayPhase m_phase = GameplayPhase::None;
    GameplayMode m_mode = GameplayMode::Normal;
    const Zarnith::Level* m_level = nullptr;
    bool m_canContinue = false;
    bool m_abandoned = false;
    bool m_resuming = false;
    GameplayResult m_result = GameplayResult::InProgress;
};
} // namespace Zarnith
