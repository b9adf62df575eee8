#pragma once
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
class ScoreSystem;

// The running score, "Score: {0}".
class ScoreView final : public Engine::Component, public IRestartable
{
public:
    explicit ScoreView(Engine::Text& scoreText) : m_scoreText(scoreText) {}
    ~ScoreView() override;

    void Initialize(ScoreSystem& scoreSystem);
    void UpdateScore(int deltaScore, bool isHighscore);
    void Restart() override { UpdateScore(0, false); }

private:
    Engine::Text& m_scoreText;
    ScoreSystem* m_scoreSystem = nullptr;
};
} // namespace Zarnith
