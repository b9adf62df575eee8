/*
 * Warns on Awake when the target index gives the name "null", as entry 0 and an index outside the
 * list do.
 */
#include "TimeManagement/TimeDependant.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"

namespace Moltrask::TimeManagement
{
void TimeDependant::Awake()
{
    if (TimeNames::GetName(m_targetTime.TimeNameIndex()) == TimeNames::kNull)
        Engine::Debug::LogWarning("{0} got a null TargetTime", GetGameObject().Name());
}
} // namespace Moltrask::TimeManagement
