#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// The game in a window on a display, on the real clock, paced by vsync (or by sleeping to 60 Hz
// when the display cannot wait), until the window closes or the game quits.
class WindowMode final : public IAppMode
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
