#pragma once

namespace Zarnith
{
// How the screens' small animations move: button presses and selections, floating decorations.
struct AnimationSettings
{
    float ButtonSelectionDuration = 0.3f;
    float ButtonScalePunch = 0.2f;
    float PlanetPeriod = 2.0f; // seconds of one float up and down
};
} // namespace Zarnith
