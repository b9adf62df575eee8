#pragma once
#include "Platform/Engine/Component.h"

namespace Zarnith
{
// Turns its object a quarter turn clockwise in 0.125 s on every tap or key (Escape aside).
// Taps during a turn queue up: each one adds a quarter to where the turn is heading.
class QuarterTurner : public Engine::Component
{
public:
    static constexpr float kTurnSeconds = 0.125f;
    static constexpr float kQuarter = -90.0f; // clockwise

    void Turn();
    bool IsTurning() const { return m_elapsed < kTurnSeconds; }
    float TargetAngle() const { return m_to; }

protected:
    void Start() override;
    void Update() override;

private:
    float Eased() const;

    float m_from = 0.0f;
    float m_to = 0.0f;
    float m_elapsed = kTurnSeconds;
};
} // namespace Zarnith
