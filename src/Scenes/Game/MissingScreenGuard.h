#pragma once
#include "Common/GameActivity.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
class GameController;

// A build may lack a screen (the leaderboards scene, say): an activity whose scene is not there
// returns the player to the main menu on the next frame instead of leaving a blank screen; a
// build without even the main menu quits.
class MissingScreenGuard final : public Engine::Component
{
public:
    void Initialize(GameController& gameController, const Engine::SceneManager& scenes);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnActivityChanged(GameActivity previous, GameActivity next);

    GameController* m_gameController = nullptr;
    const Engine::SceneManager* m_scenes = nullptr;
    bool m_returnToMenu = false;
};
} // namespace Zarnith
