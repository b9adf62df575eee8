/*
 * Edits a level as an ordered list of owned moves, where a move's position is its beat. Inserting
 * or removing therefore shifts the later moves by one beat, while merging changes a move in place.
 * Indexes pass through one check that throws std::out_of_range. Merging may give one corner to two
 * types; the last two methods find and describe such a move.
 */
#include "Gameplay/Levels/LevelMoves.h"

#include <stdexcept>

namespace Zarnith
{
namespace
{
std::size_t CheckedIndex(int index, std::size_t size, bool allowEnd)
{
    // The negative test comes first, as the cast would turn -1 into a huge value. With 3 moves,
    // inserting accepts 0 to 3, the other edits 0 to 2.
    if (index < 0 || static_cast<std::size_t>(index) > size || (!allowEnd && static_cast<std::size_t>(index) == size))
        throw std::out_of_range("LevelMoves: index " + std::to_string(index) + " is outside the " +
                                std::to_string(size) + " moves");
    return static_cast<std::size_t>(index);
}
} // namespace

void LevelMoves::AppendSpawn(EnemyType type, SpawnLocation location)
{
    m_moves.push_back(std::make_unique<SpawnMove>(type, location));
}

void LevelMoves::AppendPause() { m_moves.push_back(std::make_unique<EmptyMove>()); }

void LevelMoves::InsertSpawnAt(int index, EnemyType type, SpawnLocation location)
{
    const std::size_t at = CheckedIndex(index, m_moves.size(), true);
    m_moves.insert(m_moves.begin() + static_cast<std::ptrdiff_t>(at), std::make_unique<SpawnMove>(type, location));
}

void LevelMoves::InsertPauseAt(int index)
{
    const std::size_t at = CheckedIndex(index, m_moves.size(), true);
    m_moves.insert(m_moves.begin() + static_cast<std::ptrdiff_t>(at), std::make_unique<EmptyMove>());
}

void LevelMoves::MergeSpawnAt(int index, EnemyType type, SpawnLocation location)
{
    // A reference to the owning pointer, so replacing a pause frees it and leaves the move count
    // unchanged.
    std::unique_ptr<Move>& move = m_moves[CheckedIndex(index, m_moves.size(), false)];
    if (dynamic_cast<EmptyMove*>(move.get()) != nullptr)
        move = std::make_unique<SpawnMove>(type, location);
    else if (auto* spawn = dynamic_cast<SpawnMove*>(move.get()))
        spawn->AddSpawn(type, location);
}

void LevelMoves::MergeSpawnAtLastMove(EnemyType type, SpawnLocation location)
{
    // On an empty level this asks for index -1, which throws.
    MergeSpawnAt(static_cast<int>(m_moves.size()) - 1, type, location);
}

void LevelMoves::RemoveAt(int index)
{
    m_moves.erase(m_moves.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index, m_moves.size(), false)));
}

int LevelMoves::FirstCornerNamedTwice() const
{
    for (std::size_t i = 0; i < m_moves.size(); ++i)
        if (const auto* spawn = dynamic_cast<const SpawnMove*>(m_moves[i].get());
            spawn != nullptr && spawn->CornersNamedTwice() != MoveLocation::None)
            return static_cast<int>(i);
    return -1;
}

std::string LevelMoves::CornerNamedTwice() const
{
    const int move = FirstCornerNamedTwice();
    if (move < 0)
        return {};
    // The cast holds because FirstCornerNamedTwice returns the index of spawn moves only.
    const auto& spawn = static_cast<const SpawnMove&>(*m_moves[static_cast<std::size_t>(move)]);
    return "move " + std::to_string(move + 1) + " sends two from corner " + ToString(spawn.CornersNamedTwice());
}
} // namespace Zarnith
