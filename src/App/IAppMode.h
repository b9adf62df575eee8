#pragma once

namespace Zarnith
{
struct LaunchOptions;

// One way of running the program (a window, a screenshot, headless...). Each mode owns its clock
// and application for the length of Run.
class IAppMode
{
public:
    virtual ~IAppMode() = default;
    // Returns the process exit code.
    virtual int Run(const LaunchOptions& options) = 0;
};
} // namespace Zarnith
