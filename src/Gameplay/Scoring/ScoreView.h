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

    void Initialize(ScoreSystem& scoreSystem);
    void UpdateScore(int deltaScore, bool isHighscore);
    void Restart() override { UpdateScore(0, false); }

protected:
    // The score system goes with the scene's container: let go of it while it still exists.
    void OnDestroy() override;

private:
    Engine::Text& m_scoreText;
    ScoreSystem* m_scoreSystem = nullptr;
};
} // namespace Zarnith
