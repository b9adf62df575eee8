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

float Orbix::AngleOfTurn(double time, float from, float delta) const
{
    if (!m_turning)
        return Wrapped(GetTransform().LocalEulerZ());
    const double progress = std::clamp((time - m_turnStart) / kTurnSeconds, 0.0, 1.0);
    const Engine::Ease ease = Engine::TweenManager::Current().DefaultEase();
    return Wrapped(from + delta * Engine::Evaluate(ease, static_cast<float>(progress)));
}

float Orbix::AngleAt(double time) const { return AngleOfTurn(time, m_turnFrom, m_turnDelta); }

float Orbix::ShownAngleAt(double time) const { return AngleOfTurn(time, m_shownFrom, m_shownDelta); }

namespace
{
// Clockwise from one angle to another, in (-360, 0].
float ClockwiseDelta(float from, float to)
{
    float delta = to - from;
    while (delta > 0.0f)
        delta -= 360.0f;
    while (delta <= -360.0f)
        delta += 360.0f;
    return delta;
}
} // namespace

void Orbix::Rotate()
{
    const double now = Now();
    // A turn that ended before this tap completes first, even when no step has passed its end.
    if (m_turning && now >= TurnEnd())
        CompleteTurn();
    const float current = m_turning ? AngleAt(now) : Wrapped(GetTransform().LocalEulerZ());
    const float shown = m_turning ? ShownAngleAt(now) : current;
    m_currentOrientation = (m_currentOrientation + 1) % 4;
    const float target = Wrapped(GetAngle(m_currentOrientation));
    float delta = ClockwiseDelta(current, target);
    float from = current;
    if (delta < -90.0f)
    {
        from = Wrapped(target + 90.0f);
        delta = -90.0f;
    }
    m_turning = true;
    m_turnStart = now;
    m_turnFrom = from;
    m_turnDelta = delta;
    // Taps faster than a turn leave the shown eye behind; past half a turn behind (taps less than
    // about 25 ms apart, faster than a finger) it gives up the rest.
    m_shownDelta = std::max(ClockwiseDelta(shown, target), -180.0f);
    m_shownFrom = Wrapped(target - m_shownDelta);
    GetTransform().SetLocalEulerZ(ShownAngleAt(Engine::Application::Current().GetTime().FrameTime()));
}

void Orbix::FixedUpdate()
{
    if (m_turning && Now() >= TurnEnd())
        CompleteTurn();
}

void Orbix::Update()
{
    if (m_turning)
        GetTransform().SetLocalEulerZ(ShownAngleAt(Now()));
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
    m_currentOrientation = 0;
    m_turning = false;
    GetTransform().SetLocalEulerZ(GetAngle(0));
}
} // namespace Zarnith
