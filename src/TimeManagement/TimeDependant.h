#pragma once
#include "Common/IRoutineRunner.h"
#include "Platform/Engine/Component.h"
#include "TimeManagement/TimeConsumer.h"

namespace Moltrask::TimeManagement
{
// A scene component that runs on a named clock instead of the engine's global one.
class TimeDependant : public Engine::Component
{
public:
    void Initialize(IRoutineRunner& runner) { m_routineRunner = &runner; }

    virtual TimeConsumer& TargetTime() { return m_targetTime; }
    // The clock by its index in the name list.
    virtual void SetTargetTime(int timeNameIndex) { m_targetTime.SetTimeNameIndex(timeNameIndex); }

protected:
    // Warns once when the component was left on no clock.
    void Awake() override;

    IRoutineRunner* m_routineRunner = nullptr;

private:
    TimeConsumer m_targetTime;
};
} // namespace Moltrask::TimeManagement
