#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Levels/IGameplayAssembler.h"

namespace Zarnith
{
// Answers from the move tokens of a hand-made level. A malformed move is met when play reaches it.
class LevelAssembler : public IGameplayAssembler
{
public:
    static constexpr char kSeparators[3] = {' ', '\n', '\r'};

    explicit LevelAssembler(const std::string& fileString);

    // The move tokens of a level text: the one reading of the format, for the game and the tools.
    static std::vector<std::string> SplitMoves(std::string_view text);
    // The warning for a move that brings no enemy: it keeps its beat and spawns nothing.
    static void WarnEmptyMove(std::string_view move, int index);

    // Throws InvalidDataException for a move with a character that is neither a corner nor a type
    // digit, and std::invalid_argument for a corner named twice. A move that yields no birth is
    // logged and skipped.
    bool FillEncounter(int& interval, Encounter& encounter) override;

    const std::vector<std::string>& Moves() const { return m_moves; }

private:
    // Reads one move into the encounter.
    void ReadMove(int interval, Encounter& encounter) const;
    [[noreturn]] void ThrowInvalidMove(int interval) const;

    std::vector<std::string> m_moves;
};
} // namespace Zarnith
