#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/Angle.h"
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/FixedStepComponent.h"

namespace Zarnith
{
// The eye: every Rotate() turns it a quarter turn clockwise in kTurnSeconds. It is open along one
// diagonal and closed along the other; which one alternates with every quarter turn.
//
// A turn is a function of the engine's scaled time from the moment it started (a tap's own time),
// so the eye's angle is known at any instant: a frame shows it at the frame's time, an arrival is
// judged at the arrival's time.
//
// A tap mid-turn is judged as it always was (the eye a quarter turn before its new target), but is
// shown as one motion on from where the eye stands on screen to the new target, ending with the
// judged turn: the eye never jumps.
class Orbix : public Engine::FixedStepComponent, public IRestartable
{
public:
    static constexpr float kTurnSeconds = 0.125f;

    static Moltrask::Angle GetAngle(int orientation);

    // Turns on to the next orientation from where the eye stands now. Taps faster than a turn
    // never leave the judged eye more than a quarter turn from its target (it is taken a quarter
    // turn before it), nor the shown one more than half a turn.
    void Rotate();
    // Whether the eye is open towards the direction, at its present rotation.
    bool IsEmptyAtAngle(Moltrask::Angle angle) const;
    // Whether the eye is open towards the direction at an instant of scaled time (not before the
    // last turn started).
    bool IsEmptyAtAngle(Moltrask::Angle angle, double time) const;
    // The eye's local rotation at an instant of scaled time, in [0, 360), as arrivals are judged.
    float AngleAt(double time) const;
    // As the eye is drawn at that instant; the same as AngleAt() but part-way into a turn that a
    // tap cut short.
    float ShownAngleAt(double time) const;
    void Restart() override;

    int CurrentOrientation() const { return m_currentOrientation; }
    bool IsTurning() const { return m_turning; }
    double TurnEnd() const { return m_turnStart + kTurnSeconds; }

    // A turn completed and the eye stands exactly at its orientation.
    Moltrask::Event<> Rotated;

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    void CompleteTurn();
    static bool IsOpen(float difference);
    float AngleOfTurn(double time, float from, float delta) const;

    int m_currentOrientation = 0;
    bool m_turning = false;
    double m_turnStart = 0.0;
    float m_turnFrom = 0.0f;
    float m_turnDelta = 0.0f;
    float m_shownFrom = 0.0f;
    float m_shownDelta = 0.0f;
};
} // namespace Zarnith
