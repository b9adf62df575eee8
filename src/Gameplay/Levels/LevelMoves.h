#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Levels/Move.h"

namespace Zarnith
{
// A level's moves in order, as the level tools edit them; position k is beat interval k.
class LevelMoves
{
public:
    const std::vector<std::unique_ptr<Move>>& Moves() const { return m_moves; }

    void AppendSpawn(EnemyType type, SpawnLocation location);
    void AppendPause();
    void InsertSpawnAt(int index, EnemyType type, SpawnLocation location);
    void InsertPauseAt(int index);
    // A pause becomes a one-corner spawn move; a spawn move gains the corner.
    void MergeSpawnAt(int index, EnemyType type, SpawnLocation location);
    void MergeSpawnAtLastMove(EnemyType type, SpawnLocation location);
    void RemoveAt(int index);
    // The first move that names a corner for two types, which play cannot hold; -1 for none.
    int FirstCornerNamedTwice() const;
    // That move in words ("move 2 sends two from corner A", counting from 1); empty for none.
    std::string CornerNamedTwice() const;

private:
    std::vector<std::unique_ptr<Move>> m_moves;
};
} // namespace Zarnith
