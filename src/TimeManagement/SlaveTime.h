#pragma once
#include "Platform/Engine/Injection/Contracts.h"
#include "TimeManagement/IBendableTimeDefinition.h"

namespace Moltrask::TimeManagement
{
// A clock of its own running at a scale relative to a master clock; it counts its time only
// while the container that binds it ticks it. A change of the master's rate is passed down, so
// chains of slaves stay in step.
class SlaveTime : public IBendableTimeDefinition,
                  public Engine::IInitializable,
                  public Engine::ITickable,
                  public Engine::IFixedTickable
{
public:
    SlaveTime(float timeScale, IObservableTime* master);
    ~SlaveTime() override;
    SlaveTime(const SlaveTime&) = delete;
    SlaveTime& operator=(const SlaveTime&) = delete;

    float Time() const override { return m_time; }
    float DeltaTime() const override;
    float FixedTime() const override { return m_fixedTime; }
    float FixedDeltaTime() const override;
    float AbsoluteTimeScale() const override;
    float TimeScale() const override { return m_timeScale; }
    void SetTimeScale(float scale) override;
    IObservableTime* Master() const override { return m_master; }
    // Throws when the new master is this clock or one of its slaves: the rate would be defined
    // by itself.
    void SetMaster(IObservableTime* master) override;
    Event<>& TimeScaleChanged() override { return m_timeScaleChanged; }

    void Initialize() override;
    void Tick() override;
    void FixedTick() override;

protected:
    void SetTime(float time) { m_time = time; }
    void SetFixedTime(float time) { m_fixedTime = time; }

private:
    void MasterTimeScaleChanged() { m_timeScaleChanged.Raise(); }
    void Subscribe();
    void Unsubscribe();
    bool IsAboveInChain(const IObservableTime* clock) const;

    float m_timeScale = 1.0f;
    IObservableTime* m_master = nullptr;
    float m_time = 0.0f;
    float m_fixedTime = 0.0f;
    Event<> m_timeScaleChanged;
};
} // namespace Moltrask::TimeManagement
