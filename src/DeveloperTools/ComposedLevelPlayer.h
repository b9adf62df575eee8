#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Levels/LevelFile.h"
#include "Gameplay/Levels/LevelMoves.h"

namespace Engine
{
class InputField;
}

namespace Zarnith
{
class Level;
class OverlayScreen;
class PlayerLevelLauncher;

// Plays what a composer made as the game plays a level, through the level editor's test-play: the
// composer closes, the run plays, and leaving the run opens the composer again on the same id.
class ComposedLevelPlayer
{
public:
    // `shipped`: the game's levels, whose beat a composed level of the same id keeps.
    ComposedLevelPlayer(PlayerLevelLauncher& launcher, const std::vector<Level>& shipped, OverlayScreen& composer);

    void Play(int id, const LevelMoves& moves);
    // The level file of the composers' "LevelNN.txt": named after it, at the beat of the shipped
    // level NN (a level's default beat for a number the game does not ship).
    static LevelFile FileOf(int id, std::string text, const std::vector<Level>& shipped);
    // NN of a name "LevelNN"; none for any other name.
    static std::optional<int> IdOfName(std::string_view name);
    // When the composer opens again after its test-play (once): the id whose level was played,
    // typed back into the id field.
    std::optional<int> TakeReturn(Engine::InputField* idInput);

private:
    PlayerLevelLauncher& m_launcher;
    const std::vector<Level>& m_shipped;
    OverlayScreen& m_composer;
};
} // namespace Zarnith
