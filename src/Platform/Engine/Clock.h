#pragma once
#include <chrono>

namespace Engine
{
// The source of real time for the frame loop, in seconds since an arbitrary start.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

class RealClock final : public IClock
{
public:
    RealClock() : m_start(std::chrono::steady_clock::now()) {}
    double Now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// Time moves only when told: tests and the headless simulation drive frames with it.
class ManualClock final : public IClock
{
public:
    double Now() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0.0;
};
} // namespace Engine
