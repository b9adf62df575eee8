/*
 * Holds the eye, the limits of the random wait and the next due moment for a component that
 * reschedules itself after each turn.
 */
#pragma once
#include <cstdint>
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Random/XorShiftRandom.h"

namespace Zarnith
{
class Orbix;

// Turns an eye by itself at random moments of real time (menus and other idle screens).
class EyeAnimator : public Engine::Component
{
public:
    // The eye is not owned; with none set, the schedule runs on and nothing turns.
    void SetEye(Orbix* eye) { m_eye = eye; }
    float MinimumTime() const { return m_minimumTime; }
    // A changed limit applies from the next draw; the moment already scheduled stays.
    void SetMinimumTime(float seconds) { m_minimumTime = seconds; }
    float MaximumTime() const { return m_maximumTime; }
    void SetMaximumTime(float seconds) { m_maximumTime = seconds; }
    float NextRotation() const { return m_nextRotation; }
    // The same seed repeats the same sequence of waits, but a pending moment is not redrawn.
    void SetSeed(std::uint32_t seed) { m_random = Engine::XorShiftRandom(seed); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ScheduleNextRotation();

    Orbix* m_eye = nullptr;
    float m_minimumTime = 0.0f;
    float m_maximumTime = 5.0f;
    // A moment in seconds since startup, not a duration.
    float m_nextRotation = 0.0f;
    Engine::XorShiftRandom m_random;
};
} // namespace Zarnith
