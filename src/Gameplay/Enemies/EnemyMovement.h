#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Zarnith
{
class GameplayState;

// Places its enemy on its path as a pure function of the time the enemy has been alive, so a
// paused or restarted enemy never drifts. Runs only while the phase is Play.
class EnemyMovement : public Engine::Component
{
public:
    void Initialize(GameplayState& state);
    // A new life: called by the pool once the enemy stands on its spawn corner.
    void Reinitialize();
    float Elapsed() const { return m_elapsed; }

    virtual Engine::Vector3 GetPosition(float elapsed) = 0;

    // Distance from the origin after the elapsed time: spawn to death at constant speed, then stays.
    static float RadiusAt(float elapsed);

protected:
    virtual void Setup() = 0;
    void Update() override;
    void OnDestroy() override;
    Engine::Vector2 SpawnDirection() const;

private:
    void PhaseChanged(GameplayPhase phase);

    GameplayState* m_state = nullptr;
    float m_elapsed = 0.0f;
};
} // namespace Zarnith
