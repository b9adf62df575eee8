/*
 * Holds the play field's measurements as static state shared by the whole process: two settable
 * inputs and the values that UpdateConstants derives from them. The getters return the last
 * computed results and never recompute, so they read 0 until a setter has run.
 */
#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Math.h"

namespace Zarnith
{
// Sizes of the eye and enemies and every distance, speed and duration derived from them.
// Set the configuration before the inputs: speed and duration read its beat length.
class GameplayMetrics
{
public:
    static constexpr float kSqrt2 = 1.4142135f;

    static float EnemySide() { return s_spriteSide; }
    static void SetEnemySide(float side);
    static float EyeRadius() { return s_eyeRadius; }
    static void SetEyeRadius(float radius);

    static float EnemyDiagonal() { return s_enemyDiagonal; }
    static float EnemyHalfDiagonal() { return s_enemyHalfDiagonal; }
    static int EnemiesIntervalsLifetime() { return s_enemiesIntervalsLifetime; }
    static float VisibilityDistance() { return s_visibilityDistance; }
    static float EnemiesMinimumDistance() { return s_enemiesMinimumDistance; }
    static float EnemySpeed() { return s_enemySpeed; }
    static float DeathToOriginDistance() { return s_deathToOriginDistance; }
    static float SpawnToOriginDistance() { return s_spawnToOriginDistance; }
    static float SpawnX() { return s_spawnX; }
    static float DeathX() { return s_deathX; }
    static float SpawnToDeathDistance() { return s_spawnToDeathDistance; }
    static float SpawnToDeathDuration() { return s_spawnToDeathDuration; }

    // Recomputes every derived value from the stored inputs. Call it directly when the
    // configuration's seconds per interval change while the sizes stay the same.
    static void UpdateConstants();
    static Engine::Vector2 GetSpawnPosition(SpawnLocation location);

private:
    static float s_spriteSide;
    static float s_eyeRadius;
    static float s_enemyDiagonal;
    static float s_enemyHalfDiagonal;
    // Whole intervals between spawn and death; the spawn distance and the duration are both
    // multiples of it.
    static int s_enemiesIntervalsLifetime;
    static float s_visibilityDistance;
    static float s_enemiesMinimumDistance;
    static float s_enemySpeed;
    // Eye radius plus half an enemy diagonal: the distance between the centres at which an enemy's
    // corner touches the eye.
    static float s_deathToOriginDistance;
    static float s_spawnToOriginDistance;
    static float s_spawnX;
    static float s_deathX;
    static float s_spawnToDeathDistance;
    static float s_spawnToDeathDuration;
};
} // namespace Zarnith
