/*
 * Turns the eye by quarter turns and tells whether it is open towards an angle, now or at a given
 * instant. Rotate stores a start time, a start angle and a signed delta; AngleAt derives the
 * rotation from them for both drawing and timed checks. CompleteTurn, reached from FixedUpdate or
 * the next Rotate, snaps to the exact orientation and raises Rotated.
 */
#include "Gameplay/Core/Orbix.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweening/TweenManager.h"

namespace Zarnith
{
namespace
{
float Wrapped(float degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

double Now() { return Engine::Application::Current().GetTime().Time(); }
} // namespace

Moltrask::Angle Orbix::GetAngle(int orientation) { return Moltrask::Angle(360.0f - 90.0f * static_cast<float>(orientation)); }

float Orbix::AngleAt(double time) const
{
    if (!m_turning)
        return Wrapped(GetTransform().LocalEulerZ());
    const double progress = std::clamp((time - m_turnStart) / kTurnSeconds, 0.0, 1.0);
    const Engine::Ease ease = Engine::TweenManager::Current().DefaultEase();
    return Wrapped(m_turnFrom + m_turnDelta * Engine::Evaluate(ease, static_cast<float>(progress)));
}

void Orbix::Rotate()
{
    const double now = Now();
    // A turn that ended before this tap completes first, even when no step has passed its end.
    if (m_turning && now >= TurnEnd())
        CompleteTurn();
    const float current = m_turning ? AngleAt(now) : Wrapped(GetTransform().LocalEulerZ());
    m_direction = 1;
    m_currentOrientation = (m_currentOrientation + 1) % 4;
    const float target = Wrapped(GetAngle(m_currentOrientation));
    // Clockwise, in (-360, 0].
    float delta = target - current;
    // From 0 to a target of 270 the delta starts at 270 and becomes -90, the clockwise way round.
    while (delta * static_cast<float>(m_direction) > 0.0f)
        delta -= 360.0f * static_cast<float>(m_direction);
    while (delta <= -360.0f)
        delta += 360.0f;
    float from = current;
    // Tapped at 315 while heading for 270, the new target is 180 and the delta -135: the eye jumps
    // to 270 and turns the last 90.
    if (delta < -90.0f)
    {
        from = Wrapped(target + 90.0f);
        delta = -90.0f;
    }
    m_turning = true;
    m_turnStart = now;
    m_turnFrom = from;
    m_turnDelta = delta;
    GetTransform().SetLocalEulerZ(AngleAt(Engine::Application::Current().GetTime().FrameTime()));
}

void Orbix::FixedUpdate()
{
    if (m_turning && Now() >= TurnEnd())
        CompleteTurn();
}

void Orbix::Update()
{
    if (m_turning)
        GetTransform().SetLocalEulerZ(AngleAt(Now()));
}

void Orbix::CompleteTurn()
{
    // Cleared before Rotated is raised, so a subscriber that calls Rotate starts a new turn
    // instead of completing this one again.
    m_turning = false;
    GetTransform().SetLocalEulerZ(GetAngle(m_currentOrientation));
    Rotated.Raise();
}

bool Orbix::IsOpen(float d) { return (-45.0f <= d && d < 45.0f) || (135.0f <= d && d < 225.0f); }

bool Orbix::IsEmptyAtAngle(Moltrask::Angle angle) const
{
    return IsOpen(Moltrask::Angle::SmallestSignedDifference(angle, GetTransform().EulerZ()));
}

bool Orbix::IsEmptyAtAngle(Moltrask::Angle angle, double time) const
{
    // The parent's turn, if any, adds to the eye's own.
    const float parent = GetTransform().EulerZ() - GetTransform().LocalEulerZ();
    return IsOpen(Moltrask::Angle::SmallestSignedDifference(angle, AngleAt(time) + parent));
}

void Orbix::Restart()
{
    // A turn under way is dropped without raising Rotated.
    m_currentOrientation = 0;
    m_turning = false;
    GetTransform().SetLocalEulerZ(GetAngle(0));
    m_direction = 1;
}
} // namespace Zarnith
