#pragma once
#include <filesystem>

#include "Gameplay/Levels/LevelFile.h"

namespace Zarnith
{
// The level `--level-file FILE` plays: a player's level file (JSON, as the editor writes it) or a
// level text (as the composers write "LevelNN.txt"), read before the game starts so a file the
// game cannot play stops the start with its reason and touches nothing.
class LevelFileOption
{
public:
    // Throws LevelFileError with the reason.
    static LevelFile Read(const std::filesystem::path& file);
};
} // namespace Zarnith
