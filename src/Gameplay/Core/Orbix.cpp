#include "Gameplay/Core/Orbix.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
namespace
{
float EaseOutQuad(float t) { return t * (2.0f - t); }
} // namespace

Moltrask::Angle Orbix::GetAngle(int orientation) { return Moltrask::Angle(360.0f - 90.0f * static_cast<float>(orientation)); }

void Orbix::Rotate()
{
    m_turning = false; // a running turn is abandoned where it stands, without completing
    m_direction = 1;
    ++m_currentOrientation;
    const float current = GetTransform().LocalEulerZ();
    const float target = GetAngle(m_currentOrientation);
    float delta = target - current;
    if (delta * static_cast<float>(m_direction) > 0.0f)
        delta -= 360.0f * static_cast<float>(m_direction);
    m_turning = true;
    m_turnStart = current;
    m_turnDelta = delta;
    m_turnElapsed = 0.0f;
}

void Orbix::Update()
{
    if (!m_turning)
        return;
    m_turnElapsed += Engine::Time::DeltaTime();
    if (m_turnElapsed >= kTurnSeconds)
    {
        CompleteTurn();
        return;
    }
    GetTransform().SetLocalEulerZ(m_turnStart + m_turnDelta * EaseOutQuad(m_turnElapsed / kTurnSeconds));
}

void Orbix::CompleteTurn()
{
    m_turning = false;
    m_currentOrientation %= 4;
    GetTransform().SetLocalEulerZ(GetAngle(m_currentOrientation));
    Rotated.Raise();
}

bool Orbix::IsEmptyAtAngle(Moltrask::Angle angle) const
{
    const float d = Moltrask::Angle::SmallestSignedDifference(angle, GetTransform().EulerZ());
    return (-45.0f <= d && d < 45.0f) || (135.0f <= d && d < 225.0f);
}

void Orbix::Restart()
{
    m_currentOrientation = 0;
    m_turning = false;
    GetTransform().SetLocalEulerZ(GetAngle(0));
    m_direction = 1;
}
} // namespace Zarnith
