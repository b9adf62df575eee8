#pragma once
#include <string>

#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/PracticeRequest.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/Installer.h"
#include "Platform/Engine/Injection/ObjectTemplate.h"

namespace Engine
{
class Transform;
}

namespace Moltrask::Persistence
{
class IStateManager;
}

namespace Zarnith
{
struct RunRewatch;
class GameController;
class Orbix;
class RewardView;
class ScoreView;

// The composition root of the gameplay scene: fills its container (a child of the "Game" one)
// with the play field of a level or of survival, and fixes the order in which it restarts.
class GameplayInstaller final : public Engine::Component, public Engine::IInstaller
{
public:
    // What the scene's author sets up before the scene loads.
    struct SceneObjects
    {
        Engine::ObjectTemplate normalEnemy;
        Engine::ObjectTemplate spiralEnemy;
        Engine::Transform* enemiesParent = nullptr;
        Engine::ObjectTemplate explosion;
        Engine::Transform* explosionsParent = nullptr;
        Engine::ObjectTemplate comboView;
        Engine::Transform* comboViewParent = nullptr;
        Orbix* eye = nullptr;
        ScoreView* scoreView = nullptr;
        RewardView* rewardView = nullptr;
        // The gameplay effects set and its parent, used only when audio is on.
        Engine::ObjectTemplate normalEffects;
        Engine::Transform* sfxContainer = nullptr;
    };

    void SetSceneObjects(SceneObjects objects) { m_objects = std::move(objects); }

    // The game-wide services it reads; taken from the parent container when the scene installs.
    void Initialize(GameController& gameController, Moltrask::Persistence::IStateManager& stateManager);
    void InstallBindings(Engine::Container& container) override;

    bool IsSurvival() const;
    const GameplayConfiguration& Configuration() const { return m_gameplayConfiguration; }
    // "Level07" for level 7.
    static std::string LevelResourceName(int levelId);
    // The packed resource first, then a file the player saved; empty when neither has text.
    static std::string LoadLevelText(Moltrask::Persistence::IStateManager& stateManager, int levelId);

    // The configuration it published goes with it: nothing may read a play field that is gone.
    ~GameplayInstaller() override;

private:
    void BindAudio(Engine::Container& container);
    void BindEnemies(Engine::Container& container);
    void BindPractice(Engine::Container& container, std::string levelText, const PracticeRequest& request);
    void BindRewatch(Engine::Container& container, const RunRewatch& rewatch);
    void BindRestartables(Engine::Container& container);

    GameController* m_gameController = nullptr;
    Moltrask::Persistence::IStateManager* m_stateManager = nullptr;
    SceneObjects m_objects;
    GameplayConfiguration m_gameplayConfiguration;
    bool m_audioOn = false;
};
} // namespace Zarnith
