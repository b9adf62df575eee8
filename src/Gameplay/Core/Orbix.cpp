#include "Gameplay/Core/Orbix.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweening/Tweens.h"

namespace Zarnith
{
Moltrask::Angle Orbix::GetAngle(int orientation) { return Moltrask::Angle(360.0f - 90.0f * static_cast<float>(orientation)); }

void Orbix::Rotate()
{
    // A running turn is abandoned where it stands, without completing.
    m_tween.Kill();
    m_direction = 1;
    ++m_currentOrientation;
    const float current = GetTransform().LocalEulerZ();
    const float target = GetAngle(m_currentOrientation);
    float delta = target - current;
    if (delta * static_cast<float>(m_direction) > 0.0f)
        delta -= 360.0f * static_cast<float>(m_direction);
    m_tween = Engine::Tweens::RotateZBy(GetTransform(), delta, kTurnSeconds);
    m_tween.OnComplete([this] { CompleteTurn(); });
}

void Orbix::CompleteTurn()
{
    m_tween = {};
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
    m_tween.Kill();
    m_tween = {};
    GetTransform().SetLocalEulerZ(GetAngle(0));
    m_direction = 1;
}

void Orbix::OnDestroy() { m_tween.Kill(); }
} // namespace Zarnith
