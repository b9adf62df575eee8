#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// The game without video: a manual 60 Hz clock runs the frames as fast as they compute. Text is
// still laid out with the real font, so links and sizes match the windowed game.
class HeadlessMode final : public IAppMode
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
