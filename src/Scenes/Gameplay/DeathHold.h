#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Zarnith
{
class Enemy;
class EnemySystem;
class GameplayEvents;
class GameplayState;
class InputSystem;

// Holds the field as it stood for a moment of real time after an enemy got in, before the dialog
// that offers a continue or ends the run covers it: the enemy's place is marked, its corner
// flashes (steady under reduced motion), and a tap that came just too late says by how much.
class DeathHold final : public Engine::Component
{
public:
    static constexpr double kHoldSeconds = 0.6;
    // A tap this soon after the arrival was meant for it.
    static constexpr double kLateTapSeconds = 0.25;
    static constexpr const char* kLateFormat = "{0} ms late";

    struct Parts
    {
        Engine::SpriteRenderer* mark = nullptr;   // around the enemy that got in
        Engine::SpriteRenderer* corner = nullptr; // over the corner it came from
        Engine::Text* note = nullptr;             // the late note
    };

    void SetParts(Parts parts) { m_parts = parts; }
    void Initialize(GameplayState& state, GameplayEvents& timeline, EnemySystem& enemies, InputSystem& input);

    // Runs the action at once, or at the end of the hold when the run has just been lost.
    void AfterHold(std::function<void()> action);
    bool IsHolding() const { return m_holdStart.has_value(); }

    // A hold began (after an enemy got in).
    Moltrask::Event<> HoldStarted;
    // A tap came this many real seconds after the arrival that ended the run.
    Moltrask::Event<double> LateTap;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnemyCollected(Enemy& enemy);
    void OnTapRefused();
    void OnPhaseChanged(GameplayPhase phase);
    bool RunWasJustLost() const;
    void Begin();
    void End();
    void ShowMarks(bool visible);
    double Now() const;

    Parts m_parts;
    GameplayState* m_state = nullptr;
    GameplayEvents* m_timeline = nullptr;
    EnemySystem* m_enemies = nullptr;
    InputSystem* m_input = nullptr;
    std::optional<double> m_holdStart;           // real time
    std::optional<double> m_heldPosition;        // the timeline position of the last hold
    std::optional<double> m_deathClock;          // scaled clock time of the last arrival that got in
    Engine::Vector3 m_deathPlace;
    SpawnLocation m_deathCorner = SpawnLocation::TopLeft;
    bool m_lateSaid = false;
    std::vector<std::function<void()>> m_pending;
};
} // namespace Zarnith
