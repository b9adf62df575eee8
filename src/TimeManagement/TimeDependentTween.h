#pragma once
#include <optional>

#include "Common/InspectorEvent.h"
#include "TimeManagement/TimeDependant.h"

namespace Moltrask::TimeManagement
{
// A tween that runs at its clock's rate: it ignores the engine's global scale and takes the
// clock's absolute scale as its own, set again whenever the clock's rate changes. Derived
// classes make the tween and call SetupTween. T is a tween handle (Engine::Tween, Engine::Sequence).
template <class T>
class TimeDependentTween : public TimeDependant
{
public:
    const std::optional<T>& Tween() const { return m_tween; }
    void SetTween(std::optional<T> tween) { m_tween = std::move(tween); }
    bool HasStarted() const { return m_started; }

    InspectorEvent TweenComplete;
    InspectorEvent TweenCanceled;
    InspectorEvent TweenStart;
    InspectorEvent TweenKilled;

    virtual void UpdateTimescale()
    {
        if (m_tween)
            m_tween->SetTimeScale(TargetTime().AbsoluteTimeScale());
    }

protected:
    void OnEnable() override { m_subscription = TargetTime().TimeScaleChanged().Add([this] { UpdateTimescale(); }); }
    void OnDisable() override { TargetTime().TimeScaleChanged().Remove(m_subscription); }

    void SetupTween()
    {
        if (!m_tween)
            return;
        m_completed = false;
        m_tween->SetTarget(this, GetLifetime().Token())
            .OnStart([this] { OnTweenStart(); })
            .OnComplete([this] { OnTweenComplete(); })
            .OnKill([this] { OnTweenKilled(); })
            .SetUpdate(true)
            .SetTimeScale(TargetTime().AbsoluteTimeScale());
    }

    void KillTween()
    {
        if (m_tween)
            m_tween->Kill(false);
    }

private:
    void OnTweenStart()
    {
        m_started = true;
        m_completed = false;
        TweenStart.Invoke();
    }
    void OnTweenComplete()
    {
        m_completed = true;
        TweenComplete.Invoke();
    }
    void OnTweenKilled()
    {
        if (m_completed)
            m_completed = false;
        else
            TweenCanceled.Invoke();
        TweenKilled.Invoke();
        for (InspectorEvent* event : {&TweenComplete, &TweenCanceled, &TweenStart, &TweenKilled})
            event->RemoveAllListeners();
        m_started = false;
        m_tween.reset();
    }

    std::optional<T> m_tween;
    bool m_started = false;
    bool m_completed = false;
    EventToken m_subscription;
};
} // namespace Moltrask::TimeManagement
