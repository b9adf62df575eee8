/*
 * Collects a run from the events of the game state, the enemies and the input, and hands the
 * finished replay to the session. Setup opens a recording; the events then append to m_replay and
 * fold into m_hash until GameOver or FinishInProgress closes it, when Current() fills in the
 * claim. m_recording gates what is written, while m_phase follows the phase changes even when
 * nothing is recorded.
 */
#include "Replays/ReplayRecorder.h"

#include <chrono>
#include <ctime>
#include <random>

#include <fmt/format.h>

#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Core/RunSeed.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Platform/Engine/Time.h"
#include "Replays/ReplaySession.h"

namespace Zarnith
{
namespace
{
std::string NewRunId()
{
    // Four draws, each padded to eight digits, make the 32 lower-case hexadecimal digits that
    // ReplayLink::Parse asks of a run id.
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", device());
    return id;
}

std::string UtcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}
} // namespace

ReplayRecorder::ReplayRecorder(GameplayState& state, EnemySystem& enemies, GameplayEvents& timeline,
                               ScoreSystem& score, GameplayStats& stats, GameplayConfiguration& configuration,
                               RunSeed& seed, ReplaySession& session, PracticeRun* practice)
    : m_state(state), m_enemies(enemies), m_timeline(timeline), m_score(score), m_stats(stats),
      m_configuration(configuration), m_seed(seed), m_session(session), m_practice(practice)
{
    m_state.PhaseChanged.Add(this, &ReplayRecorder::OnPhaseChanged);
    m_state.Died.Add(this, &ReplayRecorder::OnDied);
    m_state.Continued.Add(this, &ReplayRecorder::OnContinued);
    m_state.ContinueVideoFailed.Add(this, &ReplayRecorder::OnContinueVideoFailed);
    m_enemies.EnemyCollected.Add(this, &ReplayRecorder::OnCollected);
    m_enemies.EnemyKilled.Add(this, &ReplayRecorder::OnKilled);
    m_enemies.EnemyRemoved.Add(this, &ReplayRecorder::OnRemoved);
    // A state already in Setup has announced that phase before this object listened, so the
    // recording is begun here by hand.
    m_phase = m_state.Phase();
    if (m_phase == GameplayPhase::Setup)
        Begin();
}

ReplayRecorder::~ReplayRecorder()
{
    // The handlers are bound to this object, so they must go before it does. The state, the
    // enemies and the input last listened to must therefore outlive the recorder.
    m_state.PhaseChanged.RemoveAll(this);
    m_state.Died.RemoveAll(this);
    m_state.Continued.RemoveAll(this);
    m_state.ContinueVideoFailed.RemoveAll(this);
    m_enemies.EnemyCollected.RemoveAll(this);
    m_enemies.EnemyKilled.RemoveAll(this);
    m_enemies.EnemyRemoved.RemoveAll(this);
    if (m_input != nullptr)
        m_input->Tapped.RemoveAll(this);
}

// Inside an input's moment the unscaled clock answers the input's own time.
std::int64_t ReplayRecorder::Now() const { return Replay::Microseconds(Engine::Time::State().UnscaledTime() - m_start); }


// Also restarts a recording still in progress: its taps, pauses and answers are dropped without
// reaching Finish. The level, the input listened to and m_keeps carry over to the new run.
void ReplayRecorder::Begin()
{
    m_recording = true;
    m_start = Engine::Time::State().UnscaledTime();
    m_hash = Zarnith::StateHash();
    m_replay = Replay();
    // Room for the taps of a long run, so a tap in play never grows the list in its frame.
    m_replay.taps.reserve(kReservedTaps);
    m_replay.runId = NewRunId();
    m_replay.mode = m_configuration.GameplayType();
    m_replay.gameplayMode = m_configuration.GameplayMode();
    m_replay.seed = m_seed.Current();
    m_replay.inputOffset = Replay::Microseconds(m_configuration.InputOffset());
    m_session.Describe(m_replay);
}

void ReplayRecorder::Fold(std::int64_t kind)
{
    if (!m_recording)
        return;
    // Kind first, then time: two events that change places, or one that comes at another point of
    // the timeline, change the digest.
    m_hash.Add(kind);
    // A run given up ends at the recorded moment of the restart key, which falls between steps.
    if (m_state.Abandoned())
        m_hash.Add(Now());
    else
        m_hash.Add(static_cast<double>(m_timeline.Position()));
}

void ReplayRecorder::FoldEnemy(std::int64_t kind, const Enemy& enemy)
{
    Fold(kind);
    // Fold returns silently when nothing is recorded, so the flag is tested again; otherwise the
    // type alone would alter the digest of a closed run.
    if (m_recording)
        m_hash.Add(static_cast<std::int64_t>(enemy.Type()));
}

void ReplayRecorder::ListenTo(InputSystem& input)
{
    // One input at a time: leaving the old one attached would record taps from both, and adding
    // the same one twice would record its taps double.
    if (m_input != nullptr)
        m_input->Tapped.RemoveAll(this);
    m_input = &input;
    m_input->Tapped.Add(this, &ReplayRecorder::OnTapped);
}

void ReplayRecorder::OnTapped()
{
    if (!m_recording)
        return;
    // By its recorded time: a replayed tap comes back at that microsecond, not at its fraction.
    m_replay.taps.push_back(Now());
    m_hash.Add(kTapped);
    m_hash.Add(m_replay.taps.back());
}

void ReplayRecorder::OnContinued()
{
    // m_phase is the last phase announced, so the answer is kept only when this event arrives
    // before the phase change that leaves MaybeContinue. The fold below does not depend on that.
    if (m_recording && m_phase == GameplayPhase::MaybeContinue)
        m_replay.answers.push_back(Replay::Answer{RestartAction::Continue, Now()});
    Fold(kContinued);
}

// The press that showed the video, kept at the moment its outcome came: playing it again there
// leaves the offer up at the same moment.
void ReplayRecorder::OnContinueVideoFailed(Ads::ShowResult video)
{
    // The answer goes into the replay only; unlike a successful continue, nothing is folded into
    // the digest.
    if (m_recording && m_phase == GameplayPhase::MaybeContinue)
        m_replay.answers.push_back(Replay::Answer{RestartAction::Continue, Now(), video});
}

void ReplayRecorder::OnPhaseChanged(GameplayPhase phase)
{
    // Both phases are needed below, and m_phase is updated before the early returns so that it
    // stays right between recordings.
    const GameplayPhase previous = m_phase;
    m_phase = phase;
    if (phase == GameplayPhase::Setup)
    {
        Begin();
        return;
    }
    if (!m_recording)
        return;
    // A pause is written when it ends, as a pair: entered at 2000000 and left at 3500000
    // microseconds, it becomes {2000000, 3500000}.
    if (phase == GameplayPhase::Pause)
        m_pausedAt = Now();
    if (previous == GameplayPhase::Pause)
        m_replay.pauses.push_back(Replay::Pause{m_pausedAt, Now()});
    // Going from the offer straight to GameOver counts as the answer Cancel; an accepted offer is
    // written by OnContinued.
    if (phase == GameplayPhase::GameOver && previous == GameplayPhase::MaybeContinue)
        m_replay.answers.push_back(Replay::Answer{RestartAction::Cancel, Now()});
    m_hash.Add(kPhase);
    m_hash.Add(static_cast<std::int64_t>(phase));
    // A pause, its end and a run given up come at recorded times too; every other change at a
    // point of the timeline.
    if (phase == GameplayPhase::Pause || previous == GameplayPhase::Pause || m_state.Abandoned())
        m_hash.Add(Now());
    else
        m_hash.Add(static_cast<double>(m_timeline.Position()));
    if (phase == GameplayPhase::GameOver)
    {
        // Current() must run while m_recording is still true, or it would return the replay
        // without its claim. The GameOver phase is already folded by now, so the claimed digest
        // includes it. The flag falls before Finish, so whoever asks for Current() from there gets
        // this closed replay unchanged.
        m_replay = Current();
        m_recording = false;
        Finish();
    }
}

// A practice run is no run of the level: it is neither kept nor sent anywhere.
void ReplayRecorder::Finish()
{
    if (m_practice == nullptr && m_keeps)
        m_session.Finish(m_replay);
}

void ReplayRecorder::FinishInProgress()
{
    // After GameOver, or on a second call, there is nothing left to do, so a run is handed over
    // once at most.
    if (!m_recording)
        return;
    m_replay = Current();
    m_recording = false;
    Finish();
}

std::string ReplayRecorder::StateHash() const
{
    // The closing values go into a copy, so the digest can be asked for in mid-run without
    // disturbing m_hash. Their order is part of the digest: moving or adding one changes the
    // result for every run.
    Zarnith::StateHash hash = m_hash;
    hash.Add(static_cast<std::int64_t>(m_state.Result()));
    hash.Add(static_cast<std::int64_t>(m_score.Score()));
    for (std::int64_t value : std::initializer_list<std::int64_t>{m_stats.BonusKilled(), m_stats.BonusCollected(), m_stats.EnemiesKilled(), m_stats.Rotations(),
                      m_stats.LongestCombo(), m_stats.LongestChainCollected(), m_stats.LongestChainKilled(),
                      m_stats.Deaths()})
        hash.Add(value);
    return hash.Hex();
}

Replay ReplayRecorder::Current() const
{
    // Once the recording is closed, m_replay already holds its claim and is returned as it is, so
    // a later change of score or clock cannot reach it.
    Replay replay = m_replay;
    if (!m_recording)
        return replay;
    // Read once and used again for abandonedAt, so a run given up has exactly the same moment in
    // both.
    replay.claim.endTime = Now();
    // SetLevel's value outlasts a run, so the mode is tested too; a run of another mode must not
    // carry the level set earlier.
    if (replay.mode == GameplayType::Level && m_level)
        replay.level = Replay::PlayedLevel{m_level->id, m_level->text, m_level->secondsPerInterval,
                                           m_session.QuestOfLevel(m_level->id)};
    replay.claim.result = m_state.Result();
    if (m_state.Abandoned())
        replay.abandonedAt = replay.claim.endTime;
    replay.claim.score = m_score.Score();
    replay.claim.stateHash = StateHash();
    replay.date = UtcNow();
    return replay;
}
} // namespace Zarnith
