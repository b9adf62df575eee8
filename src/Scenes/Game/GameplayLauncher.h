#pragma once
#include <vector>

#include "Platform/Engine/Component.h"
#include "Scenes/Game/GameLaunch.h"

namespace Zarnith
{
class GameController;
class Level;
class PlayerLevelLauncher;

// Opens the play field as soon as the game runs, for a launch that goes straight into play: the
// level file or the level the launch names, else survival.
class GameplayLauncher final : public Engine::Component
{
public:
    void SetLaunch(const GameLaunch& launch) { m_launch = launch; }
    void Initialize(GameController& gameController, const std::vector<Level>& levels, PlayerLevelLauncher& playerLevels);

    // The shipped level with this id, or none.
    static const Level* FindLevel(const std::vector<Level>& levels, int id);

protected:
    void Start() override;

private:
    GameLaunch m_launch;
    GameController* m_gameController = nullptr;
    const std::vector<Level>* m_levels = nullptr;
    PlayerLevelLauncher* m_playerLevels = nullptr;
};
} // namespace Zarnith
