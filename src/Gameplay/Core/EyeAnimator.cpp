/*
 * Checks real time at each update, turns the eye once the drawn moment has passed and draws the
 * next one.
 */
#include "Gameplay/Core/EyeAnimator.h"

#include "Gameplay/Core/Orbix.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
// Enabling draws a new wait, so time spent disabled does not cause an immediate turn.
void EyeAnimator::OnEnable() { ScheduleNextRotation(); }

void EyeAnimator::Update()
{
    if (Engine::Time::RealtimeSinceStartup() <= m_nextRotation)
        return;
    if (m_eye != nullptr)
        m_eye->Rotate();
    ScheduleNextRotation();
}

void EyeAnimator::ScheduleNextRotation()
{
    const double u = m_random.NextDouble();
    // With limits of 0 and 5 seconds, u = 0.5 waits 2.5 seconds.
    m_nextRotation = Engine::Time::RealtimeSinceStartup() +
                     static_cast<float>(m_minimumTime + u * (m_maximumTime - m_minimumTime));
}
} // namespace Zarnith
