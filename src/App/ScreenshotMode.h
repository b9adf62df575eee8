#pragma once
#include <filesystem>

#include "App/IAppMode.h"

namespace Zarnith
{
// Renders a number of frames with SDL's offscreen driver on a manual 60 Hz clock, so the same
// command gives the same picture, saves the last frame as a PNG and quits. Buttons named on the
// command line are pressed on the way, so that any dialog can be shown.
class ScreenshotMode final : public IAppMode
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kFirstPressFrame = 60;
    static constexpr int kPressFrames = 30;
    static constexpr int kSettleFrames = 45;

    ScreenshotMode(std::filesystem::path path, int frames) : m_path(std::move(path)), m_frames(frames) {}
    int Run(const LaunchOptions& options) override;

private:
    std::filesystem::path m_path;
    int m_frames;
};
} // namespace Zarnith
