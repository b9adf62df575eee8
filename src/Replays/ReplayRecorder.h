#pragma once
#include <optional>
#include <string>

#include "Gameplay/Core/PracticeRun.h"
#include "Replays/Replay.h"
#include "Replays/StateHash.h"

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayConfiguration;
class GameplayEvents;
class GameplayState;
class GameplayStats;
class InputSystem;
class ReplaySession;
class RunSeed;
class ScoreSystem;

// Writes down every run of the play field as a replay: its taps, pauses and continue answers at
// real time from its first frame in Setup, and a digest of what happened, from which a second
// simulation of the taps must arrive at the same digest at any frame rate. The digest leaves out
// what only the frames decide (the end of a turn's animation).
class ReplayRecorder
{
public:
    // The moment on the recording's grid (whole microseconds from its start) nearest this one.
    double OnGrid(double unscaled) const { return m_start + Replay::Seconds(Replay::Microseconds(unscaled - m_start)); }
    // The level the field plays, when it plays one.
    struct LevelSource
    {
        int id = 0;
        std::string text;
        float secondsPerInterval = 0.5f;
    };

    ReplayRecorder(GameplayState& state, EnemySystem& enemies, GameplayEvents& timeline, ScoreSystem& score,
                   GameplayStats& stats, GameplayConfiguration& configuration, RunSeed& seed, ReplaySession& session,
                   PracticeRun* practice);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void SetLevel(LevelSource level) { m_level = std::move(level); }
    // The taps that reach the play field.
    void ListenTo(InputSystem& input);

    // The digest of the run so far, with its current score and statistics.
    std::string StateHash() const;
    // The run so far as a replay (complete once the run is over).
    Replay Current() const;
    // A run stopped before its end still keeps its replay, claiming what it reached so far.
    void FinishInProgress();
    // A run watched again: it is the same run, which was kept when it was played.
    void KeepNothing() { m_keeps = false; }

private:
    // Ten minutes of taps eight times a second.
    static constexpr std::size_t kReservedTaps = 4800;

    void OnPhaseChanged(GameplayPhase phase);
    void OnTapped();
    void OnContinued();
    void OnContinueVideoFailed(Ads::ShowResult video);
    void OnDied() { Fold(kDied); }
    void OnCollected(Enemy& enemy) { FoldEnemy(kCollected, enemy); }
    void OnKilled(Enemy& enemy) { FoldEnemy(kKilled, enemy); }
    void OnRemoved(Enemy& enemy) { FoldEnemy(kRemoved, enemy); }
    void Fold(std::int64_t kind);
    void FoldEnemy(std::int64_t kind, const Enemy& enemy);
    void Begin();
    void Finish();
    std::int64_t Now() const;

    enum : std::int64_t
    {
        kPhase = 1,
        kDied,
        kContinued,
        kCollected,
        kKilled,
        kRemoved,
        kTapped
    };

    GameplayState& m_state;
    EnemySystem& m_enemies;
    GameplayEvents& m_timeline;
    ScoreSystem& m_score;
    GameplayStats& m_stats;
    GameplayConfiguration& m_configuration;
    RunSeed& m_seed;
    ReplaySession& m_session;
    PracticeRun* m_practice;
    std::optional<LevelSource> m_level;
    InputSystem* m_input = nullptr;

    bool m_keeps = true;
    bool m_recording = false;
    double m_start = 0.0;
    GameplayPhase m_phase = GameplayPhase::None;
    std::int64_t m_pausedAt = 0;
    Replay m_replay;
    Zarnith::StateHash m_hash;
};
} // namespace Zarnith
