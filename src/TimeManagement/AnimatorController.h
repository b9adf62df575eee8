#pragma once
#include "TimeManagement/TimeDependant.h"

namespace Engine
{
class Animator;
}

namespace Moltrask::TimeManagement
{
// Runs the animator of its object at its clock's rate: the animator follows real time and its
// speed is the clock's absolute scale, set again whenever that changes.
class AnimatorController final : public TimeDependant
{
public:
    void SetSpeed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Animator* m_animator = nullptr;
    EventToken m_subscription;
};
} // namespace Moltrask::TimeManagement
