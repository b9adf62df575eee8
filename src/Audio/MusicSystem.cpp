/*
 * Answers enemy, score, pause and game-over events with effects from the EffectsSet. Kills,
 * collections and chain gains play straight on the effect, while records, pauses and results go
 * through the audio manager, which is given a lowered music volume. An effect that is not set is
 * skipped. The event sources must outlive this object, because the destructor unsubscribes from
 * them.
 */
#include "Audio/MusicSystem.h"
#include "Audio/AudioManager.h"
#include "Audio/EffectsSet.h"
#include "Audio/SoundEffect.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
MusicSystem::MusicSystem(EffectsSet& effects, EnemySystem& enemies, ScoreSystem& score, PauseController& pause,
                         GameplayState& state, Moltrask::AudioManager& audioManager)
    : m_effects(effects), m_enemies(enemies), m_score(score), m_pause(pause), m_state(state),
      m_audioManager(audioManager)
{
    m_killedToken = m_enemies.EnemyKilled.Add(this, &MusicSystem::OnEnemyKilled);
    m_collectedToken = m_enemies.EnemyCollected.Add(this, &MusicSystem::OnEnemyCollected);
    m_scoreToken = m_score.ScoreChanged.Add(this, &MusicSystem::OnScoreChanged);
    m_pausedToken = m_pause.Paused.Add(this, &MusicSystem::OnPauseToggled);
    // Pausing and resuming share one handler and so sound the same.
    m_resumedToken = m_pause.Resumed.Add(this, &MusicSystem::OnPauseToggled);
    m_overToken = m_state.GameIsOver.Add(this, &MusicSystem::OnGameIsOver);
}

MusicSystem::~MusicSystem()
{
    m_enemies.EnemyKilled.Remove(m_killedToken);
    m_enemies.EnemyCollected.Remove(m_collectedToken);
    m_score.ScoreChanged.Remove(m_scoreToken);
    m_pause.Paused.Remove(m_pausedToken);
    m_pause.Resumed.Remove(m_resumedToken);
    m_state.GameIsOver.Remove(m_overToken);
}

void MusicSystem::OnEnemyKilled(Enemy& enemy)
{
    // Every type other than Bad takes the bonus effect.
    PlayRandom(enemy.Type() == EnemyType::Bad ? m_effects.EnemyKilled() : m_effects.BonusKilled());
}

void MusicSystem::OnEnemyCollected(Enemy& enemy)
{
    PlayRandom(enemy.Type() == EnemyType::Bad ? m_effects.EnemyCollected() : m_effects.BonusCollected());
}

void MusicSystem::OnScoreChanged(int deltaScore, bool isHighscore)
{
    // A record replaces the chain sound for this change, whatever the gain.
    if (isHighscore)
    {
        PlayDucked(m_effects.RecordEffects());
        return;
    }
    Moltrask::SoundEffect* chain = m_effects.ChainEffects();
    // The check for empty clips matters below, where clipCount - 1 would otherwise become -1.
    if (deltaScore <= 0 || !chain || chain->Clips().empty())
        return;
    const int clipCount = static_cast<int>(chain->Clips().size());
    // A gain of 1 plays clip 0. With 5 clips, a gain of 7 gives index 6, which is logged and
    // lowered to 4, the last clip.
    int index = deltaScore - 1;
    if (index >= clipCount)
    {
        Engine::Debug::LogWarning("No sfx defined for the chain +{0} in {1}", deltaScore,
                                  m_state.Mode() == GameplayMode::Spiral ? "Spiral" : "Normal");
        index = clipCount - 1;
    }
    chain->Play(index);
}

void MusicSystem::OnPauseToggled() { PlayDucked(m_effects.PauseEffects()); }

void MusicSystem::OnGameIsOver()
{
    switch (m_state.Result())
    {
    // A loss sounds the same in both modes; LevelFailed is a separate result with its own effect.
    case GameplayResult::SurvivalLost:
    case GameplayResult::LevelLost:
        PlayDucked(m_effects.Lost());
        break;
    case GameplayResult::LevelFailed:
        PlayDucked(m_effects.LevelFailed());
        break;
    case GameplayResult::LevelCompleted:
        PlayDucked(m_effects.LevelCompleted());
        break;
    default:
        break;
    }
}

// Passes no index, so the choice of clip is left to the effect.
void MusicSystem::PlayRandom(Moltrask::SoundEffect* effect)
{
    if (effect)
        effect->Play();
}

// Testing for null here lets the handlers pass a slot without checking it.
void MusicSystem::PlayDucked(Moltrask::SoundEffect* effect)
{
    if (effect)
        m_audioManager.PlaySfx(*effect, kDuckedMusicVolume);
}
} // namespace Zarnith
