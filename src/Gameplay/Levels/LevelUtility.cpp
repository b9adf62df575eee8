/*
 * Converts between level files and LevelMoves. Load reads a file's text and hands it to
 * LevelFromString; Save sends LevelToString's result to an atomic write. Both directions use one
 * token per move, and since a token's position is its beat, a move that brings nothing still
 * becomes a pause. Reading does not refuse a corner given to two types;
 * LevelMoves::CornerNamedTwice finds those.
 */
#include "Gameplay/Levels/LevelUtility.h"

#include <fmt/format.h>

#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/LevelAssembler.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Zarnith
{
LevelUtility::LevelUtility(Engine::FileSystem& fileSystem, std::optional<std::filesystem::path> folder)
    : m_fileSystem(fileSystem), m_folder(std::move(folder))
{
}

// Pads to at least two digits; an id of 123 gives "Level123".
std::string LevelUtility::GetResourceName(int id) { return fmt::format("Level{:02}", id); }

std::filesystem::path LevelUtility::GetPath(int id) const
{
    return m_folder.value_or(Engine::Paths::ResourcesFolder()) / (GetResourceName(id) + ".txt");
}

LevelMoves LevelUtility::Load(const std::filesystem::path& path) const
{
    const std::optional<std::string> text = m_fileSystem.ReadAll(path);
    if (!text)
    {
        Engine::Debug::LogWarning("LevelUtility: no level file at {0}; starting without moves", path.string());
        return {};
    }
    return LevelFromString(*text);
}

bool LevelUtility::HasFile(const std::filesystem::path& path) const { return m_fileSystem.Exists(path); }

bool LevelUtility::Save(const std::filesystem::path& path, const LevelMoves& level) const
{
    const Engine::WriteResult result = m_fileSystem.WriteAtomic(path, LevelToString(level), true);
    if (!result)
        Engine::Debug::LogError("LevelUtility: could not save {0}: {1}", path.string(), result.error);
    return result.ok;
}

std::string LevelUtility::LevelToString(const LevelMoves& level)
{
    std::string text;
    const auto& moves = level.Moves();
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        // Breaks the line before moves 4, 8 and so on, counting from 0, which puts four moves on a
        // line. A level without moves is written as a lone line break.
        if (i > 0)
            text += i % 4 == 0 ? '\n' : ' ';
        text += MoveToken(*moves[i]);
    }
    text += '\n';
    return text;
}

std::string LevelUtility::MoveToken(const Move& move)
{
    const auto* spawn = dynamic_cast<const SpawnMove*>(&move);
    if (spawn == nullptr)
        return "P";
    std::string token;
    for (const auto& [type, location] : spawn->Data())
        token += ToString(location) + GetEnemyNumber(type);
    return token;
}

LevelMoves LevelUtility::LevelFromString(std::string_view levelText)
{
    // The game's own reading: the tools open every file the game plays, and read it alike.
    LevelMoves level;
    const std::vector<std::string> tokens = LevelAssembler::SplitMoves(levelText);
    for (std::size_t index = 0; index < tokens.size(); ++index)
    {
        const std::string& token = tokens[index];
        // P is a pause only as a whole token; inside a longer one it is an unknown move.
        if (token == "P")
        {
            level.AppendPause();
            continue;
        }
        // Every token is one move: its first birth starts it, the others join it.
        bool started = false;
        // The first letter still waiting for its type digit. In "BC0D1" the 0 at index 2 gives B
        // and C type 0, groupStart becomes 3, and the 1 gives D type 1, all in one move. Letters
        // after the last digit get no type and bring no birth.
        std::size_t groupStart = 0;
        for (std::size_t i = 0; i < token.size(); ++i)
        {
            const char c = token[i];
            if (c >= 'A' && c <= 'D')
                continue;
            if (c != '0' && c != '1')
                throw InvalidDataException(fmt::format("Unknown move {}", token));
            // Relies on the enemy types having the values 0 and 1, the same numbers GetEnemyNumber
            // writes.
            const auto type = static_cast<EnemyType>(c - '0');
            for (std::size_t k = groupStart; k < i; ++k)
            {
                const auto location = static_cast<SpawnLocation>(token[k] - 'A');
                // Merging targets the last move, so the token's first birth must append its own;
                // otherwise it would join the previous token's move.
                if (!started)
                    level.AppendSpawn(type, location);
                else
                    level.MergeSpawnAtLastMove(type, location);
                started = true;
            }
            groupStart = i + 1;
        }
        // As in play, a move without a birth keeps its beat and brings nothing.
        if (!started)
        {
            LevelAssembler::WarnEmptyMove(token, static_cast<int>(index));
            level.AppendPause();
        }
    }
    return level;
}

std::string LevelUtility::GetLetter(SpawnLocation location)
{
    // A value outside the four corners falls back to A, as in ToMoveLocation.
    const int value = static_cast<int>(location);
    return std::string(1, value >= 0 && value <= 3 ? static_cast<char>('A' + value) : 'A');
}

std::string LevelUtility::GetEnemyNumber(EnemyType type) { return std::to_string(static_cast<int>(type)); }

std::string LevelUtility::GetCoordinates(EnemyType type, SpawnLocation location)
{
    return GetLetter(location) + GetEnemyNumber(type);
}
} // namespace Zarnith
