#pragma once
#include <string_view>

#include "Platform/Engine/Debug.h"
#include "TimeManagement/IObservableTime.h"
#include "TimeManagement/TimeNames.h"

namespace Moltrask::TimeManagement
{
// What the stored clock references share: a name index, the clock resolved on first use and
// kept, and the clock's members forwarded. While the index names no fitting clock, each access
// logs an error and the reference reads as a stopped clock.
template <class TClock, class TInterface, TClock* (*LookUp)(std::string_view)>
class ClockReference : public TInterface
{
public:
    explicit ClockReference(int timeNameIndex) : m_timeNameIndex(timeNameIndex) {}

    int TimeNameIndex() const { return m_timeNameIndex; }
    // Points the reference at another clock, resolved on next use.
    void SetTimeNameIndex(int timeNameIndex)
    {
        m_timeNameIndex = timeNameIndex;
        m_cachedTime = nullptr;
    }
    std::string_view Name() const { return TimeNames::GetName(m_timeNameIndex); }
    // The clock referred to, or null.
    TClock* Source() const
    {
        if (m_cachedTime != nullptr)
            return m_cachedTime;
        m_cachedTime = LookUp(Name());
        if (m_cachedTime == nullptr)
            Engine::Debug::LogError("TimeConsumer has an invalid TargetTime: m_timeNameIndex = {0}; Name = {1}",
                                    m_timeNameIndex, Name());
        return m_cachedTime;
    }

    float Time() const override { return Read(&ITime::Time); }
    float DeltaTime() const override { return Read(&ITime::DeltaTime); }
    float FixedTime() const override { return Read(&ITime::FixedTime); }
    float FixedDeltaTime() const override { return Read(&ITime::FixedDeltaTime); }
    float AbsoluteTimeScale() const override { return Read(&IObservableTime::AbsoluteTimeScale); }
    Event<>& TimeScaleChanged() override
    {
        TClock* clock = Source();
        return clock ? clock->TimeScaleChanged() : m_unresolved;
    }

protected:
    template <class TBase>
    float Read(float (TBase::*member)() const) const
    {
        const TClock* clock = Source();
        return clock ? (clock->*member)() : 0.0f;
    }

private:
    int m_timeNameIndex = 0;
    mutable TClock* m_cachedTime = nullptr;
    // Subscriptions made while nothing resolves land here and reach nobody.
    Event<> m_unresolved;
};
} // namespace Moltrask::TimeManagement
