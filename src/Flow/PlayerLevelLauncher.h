#pragma once
#include <optional>
#include <string>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelFile.h"
#include "Flow/OverlayScreen.h"

namespace Engine
{
class Scene;
}

namespace Moltrask::Persistence
{
class IGameStateManager;
}

namespace Zarnith
{
class GameController;

// Plays a player's level (made in the editor or downloaded) as the game plays its own: it is level
// 0, without a quest, and its text goes where the game's level lookup finds the text of a level it
// did not ship. Its replay carries that text, so its board is the level's own.
class PlayerLevelLauncher
{
public:
    // `textName` is the name the lookup reads level 0's text under.
    PlayerLevelLauncher(GameController& gameController, Moltrask::Persistence::IGameStateManager& files,
                        std::string textName);
    ~PlayerLevelLauncher();
    PlayerLevelLauncher(const PlayerLevelLauncher&) = delete;
    PlayerLevelLauncher& operator=(const PlayerLevelLauncher&) = delete;

    void Play(const LevelFile& level, GameplayMode mode);
    // Plays it from the editor (or the screen named), which opens again with it once the player
    // leaves the run: from the start as a run of its own, or from a second of its timeline (its bar)
    // as a practice, which records nothing.
    void TestPlay(const LevelFile& level, std::optional<double> from = std::nullopt,
                  std::string returnScene = OverlayScreen::kLevelEditorScene);
    // The level the editor opens with after a test-play; taken once.
    std::optional<LevelFile> TakeTestedLevel();
    bool IsTestPlaying() const { return m_testing; }

private:
    void OnLevelClosed();
    void OnSceneLoaded(Engine::Scene& scene);
    // The level is level 0 of the game, its text where the level lookup finds it.
    void Prepare(const LevelFile& level, GameplayMode mode);

    GameController& m_gameController;
    Moltrask::Persistence::IGameStateManager& m_files;
    std::string m_textName;
    Level m_level;
    std::optional<LevelFile> m_tested;
    std::string m_returnScene;
    bool m_testing = false;
    bool m_reopening = false;
};
} // namespace Zarnith
