#pragma once

namespace Zarnith
{
// Timings of the menus' small animations (toggles, progress bars, skin buttons).
class Animation
{
public:
    struct Settings
    {
        float ButtonSelectionDuration = 0.3f;
        float ButtonScalePunch = 0.2f;
    };
};
} // namespace Zarnith
