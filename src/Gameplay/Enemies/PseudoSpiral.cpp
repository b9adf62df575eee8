/*
 * Interpolates angle and radius separately between the two points and places the target at the
 * result. The clock starts on enabling; Update() leaves the target alone until the delay has
 * passed, and holds it at the end point once the duration is over.
 */
#include "Gameplay/Enemies/PseudoSpiral.h"

#include "Gameplay/Core/Angle.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void PseudoSpiral::SetParameter(float value)
{
    m_parameter = Engine::Mathf::Clamp01(value);
    if (m_target != nullptr)
        m_target->SetLocalPosition(Engine::Vector3(Spiral(m_parameter)));
}

Engine::Vector2 PseudoSpiral::Spiral(float parameter) const
{
    const float p = Engine::Mathf::Clamp01(parameter);
    const float a0 = Moltrask::Angle::FromPosition(m_startPosition).Normalized();
    const Moltrask::Angle end = Moltrask::Angle::FromPosition(m_endPosition);
    // Taking the end angle below or above the start makes the plain interpolation turn the chosen
    // way, even when that is the longer one.
    const float a1 = m_clockwise ? end.MakeSmallerThan(a0) : end.MakeBiggerThan(a0);
    const float angle = a0 + (a1 - a0) * p;
    const float startRadius = m_startPosition.Magnitude();
    const float radius = startRadius + (m_endPosition.Magnitude() - startRadius) * p;
    return Moltrask::Angle(angle).ToPosition(radius);
}

void PseudoSpiral::OnEnable() { m_startTime = Engine::Time::RealtimeSinceStartup(); }

void PseudoSpiral::Update()
{
    const float elapsed = Engine::Time::RealtimeSinceStartup() - m_startTime;
    if (elapsed < m_delay)
        return;
    // Delay 1 and duration 2 give 0.5 at 2 s; a zero duration jumps to the end.
    SetParameter(m_duration > 0.0f ? (elapsed - m_delay) / m_duration : 1.0f);
}
} // namespace Zarnith
