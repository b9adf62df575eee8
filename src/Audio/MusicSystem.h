/*
 * Ties gameplay events to sound effects for the lifetime of one object, which subscribes in its
 * constructor and unsubscribes in its destructor. Everything it works with is held by reference
 * and must outlive it.
 */
#pragma once
#include "Common/Event.h"

namespace Moltrask
{
class AudioManager;
class SoundEffect;
} // namespace Moltrask

namespace Zarnith
{
class EffectsSet;
class Enemy;
class EnemySystem;
class GameplayState;
class PauseController;
class ScoreSystem;

// Answers the happenings of play with the gameplay effects.
class MusicSystem final
{
public:
    static constexpr float kDuckedMusicVolume = 0.2f;

    MusicSystem(EffectsSet& effects, EnemySystem& enemies, ScoreSystem& score, PauseController& pause,
                GameplayState& state, Moltrask::AudioManager& audioManager);
    ~MusicSystem();
    // A copy would carry the same tokens and remove the original's subscriptions when destroyed.
    MusicSystem(const MusicSystem&) = delete;
    MusicSystem& operator=(const MusicSystem&) = delete;

private:
    void OnEnemyKilled(Enemy& enemy);
    void OnEnemyCollected(Enemy& enemy);
    void OnScoreChanged(int deltaScore, bool isHighscore);
    void OnPauseToggled();
    void OnGameIsOver();
    // Static because it needs nothing but the effect, whereas PlayDucked also needs the audio
    // manager.
    static void PlayRandom(Moltrask::SoundEffect* effect);
    void PlayDucked(Moltrask::SoundEffect* effect);

    EffectsSet& m_effects;
    EnemySystem& m_enemies;
    ScoreSystem& m_score;
    PauseController& m_pause;
    GameplayState& m_state;
    Moltrask::AudioManager& m_audioManager;
    // Each token must be removed from the same event that issued it.
    Moltrask::EventToken m_killedToken, m_collectedToken, m_scoreToken, m_pausedToken, m_resumedToken, m_overToken;
};
} // namespace Zarnith
