#include "Gameplay/Core/EyeAnimator.h"

#include "Gameplay/Core/Orbix.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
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
    // minstd is fully specified, so the same seed gives the same moments everywhere.
    const double u = static_cast<double>(m_random() - std::minstd_rand::min()) /
                     static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1.0);
    m_nextRotation = Engine::Time::RealtimeSinceStartup() +
                     static_cast<float>(m_minimumTime + u * (m_maximumTime - m_minimumTime));
}
} // namespace Zarnith
