/*
 * Matches the animator's speed to the target clock while the component is enabled. Awake finds the
 * animator and leaves it off; OnEnable subscribes, sets the speed and turns it on; OnDisable
 * undoes this.
 */
#include "TimeManagement/AnimatorController.h"

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/GameObject.h"

namespace Moltrask::TimeManagement
{
void AnimatorController::Awake()
{
    TimeDependant::Awake();
    m_animator = GetGameObject().GetComponent<Engine::Animator>();
    if (m_animator == nullptr)
        return;
    m_animator->SetEnabled(false);
    m_animator->SetUpdateMode(Engine::Animator::UpdateMode::Unscaled);
}

void AnimatorController::OnEnable()
{
    m_subscription = TargetTime().TimeScaleChanged().Add([this] { SetSpeed(); });
    // The event reports later changes, so a clock already at 0.5 needs this first call.
    SetSpeed();
    if (m_animator != nullptr)
        m_animator->SetEnabled(true);
}

void AnimatorController::OnDisable()
{
    TargetTime().TimeScaleChanged().Remove(m_subscription);
    if (m_animator != nullptr)
        m_animator->SetEnabled(false);
}

void AnimatorController::SetSpeed()
{
    if (m_animator != nullptr)
        m_animator->SetSpeed(TargetTime().AbsoluteTimeScale());
}
} // namespace Moltrask::TimeManagement
