#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class Transform;
}

namespace Zarnith
{
// Moves a target along a spiral from a start point to an end point, in real time after a delay.
class PseudoSpiral : public Engine::Component
{
public:
    void SetTarget(Engine::Transform* target) { m_target = target; }
    float Parameter() const { return m_parameter; }
    // Clamped to [0, 1]; places the target at once.
    void SetParameter(float value);
    Engine::Vector2 StartPosition() const { return m_startPosition; }
    void SetStartPosition(Engine::Vector2 position) { m_startPosition = position; }
    Engine::Vector2 EndPosition() const { return m_endPosition; }
    void SetEndPosition(Engine::Vector2 position) { m_endPosition = position; }
    float Delay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds; }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool Clockwise() const { return m_clockwise; }
    void SetClockwise(bool clockwise) { m_clockwise = clockwise; }

    Engine::Vector2 Spiral(float parameter) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Transform* m_target = nullptr;
    float m_parameter = 0.0f;
    Engine::Vector2 m_startPosition;
    Engine::Vector2 m_endPosition;
    float m_delay = 0.0f;
    float m_duration = 1.0f;
    bool m_clockwise = false;
    float m_startTime = 0.0f;
};
} // namespace Zarnith
