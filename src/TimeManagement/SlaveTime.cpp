/*
 * Derives a clock from a master by multiplying the master's rate by its own scale, and adds up the
 * result in Tick and FixedTick. Scales multiply down a chain: 0.5 under a master at 0.5 runs at
 * 0.25. A subscription to the master, moved when the master changes, passes rate changes on to
 * this clock's listeners. Without a master the clock stands still.
 */
#include "TimeManagement/SlaveTime.h"

#include <cmath>
#include <limits>

#include "Common/InvalidOperationException.h"
#include "Platform/Engine/Math.h"

namespace Moltrask::TimeManagement
{
SlaveTime::SlaveTime(float timeScale, IObservableTime* master) : m_master(master)
{
    Subscribe();
    m_timeScale = timeScale;
}

// The master must still exist here, since the subscription is removed from it.
SlaveTime::~SlaveTime() { Unsubscribe(); }

float SlaveTime::DeltaTime() const { return m_master ? m_master->DeltaTime() * m_timeScale : 0.0f; }
float SlaveTime::FixedDeltaTime() const { return m_master ? m_master->FixedDeltaTime() * m_timeScale : 0.0f; }
float SlaveTime::AbsoluteTimeScale() const
{
    // NaN rather than 0 tells a clock without a master from one under a stopped master.
    return m_master ? m_master->AbsoluteTimeScale() * m_timeScale : std::numeric_limits<float>::quiet_NaN();
}

void SlaveTime::SetTimeScale(float scale)
{
    const float old = AbsoluteTimeScale();
    m_timeScale = scale;
    // Compares absolute rates: under a master at 0, going from 1 to 2 leaves the rate at 0 and
    // raises nothing.
    if (!Engine::Mathf::Approximately(AbsoluteTimeScale(), old))
        m_timeScaleChanged.Raise();
}

void SlaveTime::SetMaster(IObservableTime* master)
{
    if (master == m_master)
        return;
    // Checked before anything changes, so a throw leaves the old master and subscription in place.
    if (IsAboveInChain(master))
        throw InvalidOperationException("A clock cannot follow itself or one of its own slaves");
    const float old = AbsoluteTimeScale();
    Unsubscribe();
    m_master = master;
    Subscribe();
    const float now = AbsoluteTimeScale();
    // The NaN tests make gaining or losing a master count as a change.
    if (std::isnan(old) || std::isnan(now) || !Engine::Mathf::Approximately(old, now))
        m_timeScaleChanged.Raise();
}

void SlaveTime::Initialize()
{
    m_time = 0.0f;
    m_fixedTime = 0.0f;
}

void SlaveTime::Tick() { m_time += DeltaTime(); }
void SlaveTime::FixedTick() { m_fixedTime += FixedDeltaTime(); }

void SlaveTime::Subscribe()
{
    if (m_master)
        m_master->TimeScaleChanged().Add(this, &SlaveTime::MasterTimeScaleChanged);
}

void SlaveTime::Unsubscribe()
{
    if (m_master)
        m_master->TimeScaleChanged().Remove(this, &SlaveTime::MasterTimeScaleChanged);
}

bool SlaveTime::IsAboveInChain(const IObservableTime* clock) const
{
    // Walks up from the candidate: reaching this clock means the candidate follows it.
    for (const IObservableTime* current = clock; current != nullptr;)
    {
        if (current == this)
            return true;
        const auto* bendable = dynamic_cast<const IBendableTime*>(current);
        current = bendable ? bendable->Master() : nullptr;
    }
    return false;
}
} // namespace Moltrask::TimeManagement
