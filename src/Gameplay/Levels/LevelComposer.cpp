/*
 * Turns a list of rhythm entities into level moves, one spawn per entity. ComposeFromRhythm walks
 * the rhythm once, carrying the diagonal of the next enemy from entity to entity, and draws from
 * the shared random source which end of a diagonal is used. GetSpawnLocation maps the resulting
 * index, 0 to 3, to a corner. The same rhythm, options and random state therefore give the same
 * level.
 */
#include "Gameplay/Levels/LevelComposer.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Random/XorShiftRandom.h"

namespace Zarnith
{
const LevelComposer::Options& LevelComposer::DefaultOptions()
{
    static const Options s_defaultOptions;
    return s_defaultOptions;
}

SpawnLocation LevelComposer::GetSpawnLocation(int locationIndex)
{
    switch (locationIndex)
    {
    case 1: return SpawnLocation::TopRight;
    case 2: return SpawnLocation::BottomRight;
    case 3: return SpawnLocation::BottomLeft;
    default: return SpawnLocation::TopLeft;
    }
}

LevelMoves LevelComposer::ComposeFromRhythm(const std::vector<RythmEntity>& rhythm, const Options* options)
{
    const Options& chosen = options ? *options : DefaultOptions();
    LevelMoves moves;
    // Even corner indices form one diagonal, odd ones the other. An enemy spawns and then flips
    // the parity, a bonus flips it first, so Enemy, Enemy, Bonus lands on even, odd, odd.
    int parity = 0;
    for (const RythmEntity entity : rhythm)
    {
        // h picks the end of the diagonal; drawn for every entity so the sequence stays aligned.
        const int h = 2 * m_random.NextInt(2);
        switch (entity)
        {
        case RythmEntity::Enemy:
            moves.AppendSpawn(EnemyType::Bad, GetSpawnLocation(h + parity));
            parity = 1 - parity;
            break;
        case RythmEntity::Bonus:
            parity = 1 - parity;
            moves.AppendSpawn(EnemyType::Good, GetSpawnLocation(h + parity));
            break;
        default:
        {
            const int choices = 1 + (chosen.AllowEmptyOnPause() ? 1 : 0) + (chosen.AllowBonusOnPause() ? 1 : 0);
            const int choice = m_random.NextInt(choices);
            // A pause is an enemy arriving where the eye already blocks it.
            moves.AppendSpawn(EnemyType::Bad, GetSpawnLocation(h + 1 - parity));
            if (choice != 0)
                Engine::Debug::LogError("Implement the possibility to have Empty and Bonus in a pause, you lazy programmer!");
            break;
        }
        }
    }
    return moves;
}
} // namespace Zarnith
