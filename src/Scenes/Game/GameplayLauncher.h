#pragma once
#include <vector>

#include "Common/Event.h"
#include "Flow/GameActivity.h"
#include "Platform/Engine/Component.h"
#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
class GameController;
class Level;

// Opens the play field as soon as the game runs: the level the launch names, else survival.
// Leaving the play field for a screen the game does not have ends the program.
class GameplayLauncher final : public Engine::Component
{
public:
    void SetLaunch(const GameLaunch& launch) { m_launch = launch; }
    void Initialize(GameController& gameController, const std::vector<Level>& levels, Engine::SceneManager& scenes);

    // The shipped level with this id, or none.
    static const Level* FindLevel(const std::vector<Level>& levels, int id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnActivityChanged(GameActivity previous, GameActivity next);

    GameLaunch m_launch;
    GameController* m_gameController = nullptr;
    const std::vector<Level>* m_levels = nullptr;
    Engine::SceneManager* m_scenes = nullptr;
};
} // namespace Zarnith
