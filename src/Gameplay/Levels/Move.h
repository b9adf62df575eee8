#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
// A set of corners, one bit per corner letter A, B, C, D.
enum class MoveLocation : std::int32_t
{
    None = 0, A = 1, B = 2, AB = 3, C = 4, AC = 5, BC = 6, ABC = 7,
    D = 8, AD = 9, BD = 10, ABD = 11, CD = 12, ACD = 13, BCD = 14, ABCD = 15
};

constexpr MoveLocation operator|(MoveLocation a, MoveLocation b)
{
    return static_cast<MoveLocation>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// A location outside the four corners counts as A.
MoveLocation ToMoveLocation(SpawnLocation location);
// Its letters in A, B, C, D order; "None" for the empty set.
std::string ToString(MoveLocation location);

// One beat interval of a level.
class Move
{
public:
    virtual ~Move() = default;

protected:
    Move() = default;
};

// An interval in which nothing spawns.
class EmptyMove : public Move
{
};

// For each enemy type present in the interval, the corners sending one; types keep the order in
// which they were first added.
class SpawnMove : public Move
{
public:
    using Entry = std::pair<EnemyType, MoveLocation>;

    SpawnMove(EnemyType type, SpawnLocation location) : SpawnMove(type, ToMoveLocation(location)) {}
    SpawnMove(EnemyType type, MoveLocation location) { m_data.emplace_back(type, location); }

    void AddSpawn(EnemyType type, SpawnLocation location) { AddSpawn(type, ToMoveLocation(location)); }
    void AddSpawn(EnemyType type, MoveLocation location);
    const std::vector<Entry>& Data() const { return m_data; }
    // The corners that send something in this interval.
    MoveLocation Corners() const;
    // The corners named for two types: play holds one birth per corner a beat, so such a move
    // cannot be played.
    MoveLocation CornersNamedTwice() const;

private:
    std::vector<Entry> m_data;
};
} // namespace Zarnith
