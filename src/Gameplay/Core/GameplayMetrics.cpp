/*
 * Derives the geometry and timing of the enemies' diagonal paths from two inputs, the enemy side
 * and the eye radius, plus the seconds per interval of the published configuration. Each setter
 * stores its input and recomputes every derived value, so the getters only read shared static
 * state. A later change of the configuration has no effect here until UpdateConstants runs again.
 */
#include "Gameplay/Core/GameplayMetrics.h"

#include <cmath>

#include "Gameplay/Core/GameplayUtility.h"

namespace Zarnith
{
namespace
{
// Extent of the play field in world units.
constexpr float kFieldExtent = 9.0f;
} // namespace

float GameplayMetrics::s_spriteSide = 0.0f;
float GameplayMetrics::s_eyeRadius = 0.0f;
float GameplayMetrics::s_enemyDiagonal = 0.0f;
float GameplayMetrics::s_enemyHalfDiagonal = 0.0f;
int GameplayMetrics::s_enemiesIntervalsLifetime = 0;
float GameplayMetrics::s_visibilityDistance = 0.0f;
float GameplayMetrics::s_enemiesMinimumDistance = 0.0f;
float GameplayMetrics::s_enemySpeed = 0.0f;
float GameplayMetrics::s_deathToOriginDistance = 0.0f;
float GameplayMetrics::s_spawnToOriginDistance = 0.0f;
float GameplayMetrics::s_spawnX = 0.0f;
float GameplayMetrics::s_deathX = 0.0f;
float GameplayMetrics::s_spawnToDeathDistance = 0.0f;
float GameplayMetrics::s_spawnToDeathDuration = 0.0f;

void GameplayMetrics::SetEnemySide(float side)
{
    s_spriteSide = side;
    UpdateConstants();
}

void GameplayMetrics::SetEyeRadius(float radius)
{
    s_eyeRadius = radius;
    UpdateConstants();
}

void GameplayMetrics::UpdateConstants()
{
    const float side = s_spriteSide;
    const float radius = s_eyeRadius;
    const GameplayConfiguration* configuration = GameplayUtility::Configuration();
    const float seconds = configuration != nullptr ? configuration->SecondsPerInterval() : 0.0f;

    s_enemyDiagonal = side * kSqrt2;
    s_enemyHalfDiagonal = s_enemyDiagonal * 0.5f;
    // Rounded up to whole intervals, so that an enemy's trip takes a whole number of them. With
    // side 0.75 and radius 1.25 this is ceil((9 - 1.77) / 1.5) = ceil(4.82) = 5.
    s_enemiesIntervalsLifetime = static_cast<int>(std::ceil((kFieldExtent - radius * kSqrt2) / (side * 2.0f)));
    s_visibilityDistance = (kFieldExtent - side) / kSqrt2;
    s_enemiesMinimumDistance = s_enemyDiagonal;
    // An enemy covers one diagonal per interval: at side 0.75 and 0.5 seconds that is 1.06 / 0.5,
    // about 2.12 units per second.
    s_enemySpeed = s_enemiesMinimumDistance / seconds;
    s_deathToOriginDistance = radius + s_enemyHalfDiagonal;
    s_spawnToOriginDistance = s_deathToOriginDistance + static_cast<float>(s_enemiesIntervalsLifetime) * s_enemyDiagonal;
    // Distances from the origin run along the diagonal, so dividing by the root of two gives the
    // equal x and y offsets.
    s_spawnX = s_spawnToOriginDistance / kSqrt2;
    s_deathX = s_deathToOriginDistance / kSqrt2;
    s_spawnToDeathDistance = s_spawnToOriginDistance - s_deathToOriginDistance;
    s_spawnToDeathDuration = static_cast<float>(s_enemiesIntervalsLifetime) * seconds;
}

Engine::Vector2 GameplayMetrics::GetSpawnPosition(SpawnLocation location)
{
    // Relies on the bit layout of SpawnLocation: BottomRight is 3, both bits set, which gives
    // (s_spawnX, -s_spawnX).
    const int bits = static_cast<int>(location);
    return {(bits & 1) != 0 ? s_spawnX : -s_spawnX, (bits & 2) != 0 ? -s_spawnX : s_spawnX};
}
} // namespace Zarnith
