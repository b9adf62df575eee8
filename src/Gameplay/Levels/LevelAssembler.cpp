/*
 * Reads a level text as a list of moves, one per beat interval. A move is "P" for a pause, or
 * groups of corner letters A to D, each group followed by the digit of its enemy type.
 * FillEncounter() walks the list from the caller's interval, and ReadMove() turns one move into
 * births. The reading position lives with the caller, so setting it back to 0 reads the level
 * again. An unknown character ends in an exception that quotes the whole level.
 */
#include "Gameplay/Levels/LevelAssembler.h"

#include <fmt/format.h>

#include "Gameplay/Levels/Encounter.h"
#include "Gameplay/Levels/InvalidDataException.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
namespace
{
bool IsSeparator(char c)
{
    for (char separator : LevelAssembler::kSeparators)
        if (c == separator)
            return true;
    return false;
}

// The text's characters as code points (invalid UTF-8 bytes count as themselves).
std::vector<unsigned> CodePoints(std::string_view text)
{
    std::vector<unsigned> points;
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length <= 1 || i + static_cast<std::size_t>(length) > text.size())
        {
            points.push_back(lead);
            ++i;
            continue;
        }
        // Drops the length bits, then takes six bits from each following byte: C3 A9 gives 3, then
        // 3 * 64 + 41 = 233.
        unsigned point = lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}
} // namespace

LevelAssembler::LevelAssembler(const std::string& fileString) : m_moves(SplitMoves(fileString)) {}

std::vector<std::string> LevelAssembler::SplitMoves(std::string_view text)
{
    std::vector<std::string> moves;
    std::size_t start = 0;
    while (start < text.size())
    {
        // A run of separators counts as one, so no move is ever empty.
        while (start < text.size() && IsSeparator(text[start]))
            ++start;
        std::size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        if (end > start)
            moves.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return moves;
}

void LevelAssembler::WarnEmptyMove(std::string_view move, int index)
{
    Engine::Debug::LogWarning("LevelAssembler: move \"{0}\" at index {1} brings no enemy; skipped", move, index);
}

bool LevelAssembler::FillEncounter(int& interval, Encounter& encounter)
{
    // For the moves P P A0 and interval 0, the births come from index 2 and interval ends at 3.
    const int count = static_cast<int>(m_moves.size());
    while (true)
    {
        while (interval < count && m_moves[static_cast<std::size_t>(interval)] == "P")
            ++interval;
        if (interval >= count)
            return false;
        // If this throws, interval still points at the bad move.
        ReadMove(interval, encounter);
        ++interval;
        if (encounter.Count() > 0)
            return true;
        // An empty encounter would stop the planning chain and the level would never end.
        WarnEmptyMove(m_moves[static_cast<std::size_t>(interval - 1)], interval - 1);
    }
}

void LevelAssembler::ReadMove(int interval, Encounter& encounter) const
{
    // A digit applies to the letters since the previous digit: "AB1C0" gives A and B type 1 and C
    // type 0. A corner named twice makes AddBirth() throw.
    const std::string& move = m_moves[static_cast<std::size_t>(interval)];
    std::size_t groupStart = 0;
    std::size_t groupLength = 0;
    for (std::size_t i = 0; i < move.size(); ++i)
    {
        const char c = move[i];
        if (c >= 'A' && c <= 'D')
        {
            ++groupLength;
            continue;
        }
        // Only the two enemy types exist; any other character or digit is not a move.
        if (c != '0' && c != '1')
            ThrowInvalidMove(interval);
        const auto type = static_cast<EnemyType>(c - '0');
        for (std::size_t k = groupStart; k < groupStart + groupLength; ++k)
            encounter.AddBirth(static_cast<SpawnLocation>(move[k] - 'A'), type);
        groupStart = i + 1;
        groupLength = 0;
    }
}

void LevelAssembler::ThrowInvalidMove(int interval) const
{
    std::string dump;
    for (std::size_t i = 0; i < m_moves.size(); ++i)
    {
        dump += m_moves[i];
        // Breaks the line after index 4, 8, 12 and so on: five moves on the first line, then four
        // on each full line.
        if (i + 1 < m_moves.size())
            dump += (i >= 1 && i % 4 == 0) ? '\n' : ' ';
    }
    const std::string& move = m_moves[static_cast<std::size_t>(interval)];
    const std::vector<unsigned> characters = CodePoints(move);
    std::string message = fmt::format("Unknown move \"{}\" at index {} in level\n{}\nThe move has {} characters", move,
                                      interval, dump, characters.size());
    // Written as a code point number, so X shows as 88 and an invisible character can still be
    // identified.
    message += fmt::format("\nLast character is '{}'", characters.empty() ? 0u : characters.back());
    throw InvalidDataException(message);
}
} // namespace Zarnith
