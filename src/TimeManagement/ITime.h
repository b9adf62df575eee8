#pragma once

namespace Moltrask::TimeManagement
{
// A clock: seconds since it started and the length of the current frame and fixed step.
class ITime
{
public:
    virtual ~ITime() = default;
    virtual float Time() const = 0;
    virtual float DeltaTime() const = 0;
    virtual float FixedTime() const = 0;
    virtual float FixedDeltaTime() const = 0;
};
} // namespace Moltrask::TimeManagement
