#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/GameplayHost.h"
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/Math.h"

namespace Zarnith
{
class Enemy;
class EnemySystem;

// The run's score and combo: the k-th bonus collected in a row gives min(k, MaxCombo) points, a
// killed bonus breaks the combo and costs LostPointsOnComboBreak. Enemies never change the score.
class ScoreSystem final : public IRestartable
{
public:
    struct Settings
    {
        int LostPointsOnComboBreak = 0;
        int ComboStart = 0;
        int MaxCombo = 0;

        static constexpr Engine::Range kLostPointsRange{0, 1000000};
        static constexpr Engine::Range kComboRange{0, 1000}; // both ComboStart and MaxCombo
    };

    ScoreSystem(EnemySystem& enemySystem, const Settings& settings, IProgressRecord& progress,
                const GameplayConfiguration& configuration);
    ~ScoreSystem() override;
    ScoreSystem(const ScoreSystem&) = delete;
    ScoreSystem& operator=(const ScoreSystem&) = delete;

    int Score() const { return m_score; }
    // Floored at 0; raises ScoreChanged only on a change, flagging the first new record of a survival run.
    void SetScore(int value);
    int Consecutive() const { return m_consecutive; }
    void SetConsecutive(int value);

    void Reward();
    void Punish();
    void Restart() override;

    Moltrask::Event<> ComboStarted;
    Moltrask::Event<> ComboHeld;
    Moltrask::Event<> ComboBroke;
    Moltrask::Event<int, bool> ScoreChanged; // deltaScore, newHighscore

private:
    void EnemyCollected(Enemy& enemy);
    void EnemyKilled(Enemy& enemy);

    int m_score = 0;
    int m_consecutive = 0;
    bool m_firstTimeHighscore = true;
    EnemySystem& m_enemySystem;
    const Settings& m_settings;
    IProgressRecord& m_progress;
    const GameplayConfiguration& m_configuration;
};
} // namespace Zarnith
