#pragma once
#include "Platform/Engine/Math.h"

namespace Zarnith
{
// How a combo label floats: from FromY to ToY (world y) over TotalDuration, fading in and out
// over FadeDuration, in the colour of the kind of change.
struct ComboViewSettings
{
    float FromY = 0.0f;
    float ToY = 0.0f;
    float TotalDuration = 0.0f;
    float FadeDuration = 0.0f;
    Engine::Color PositiveColor{0, 0, 0, 0};
    Engine::Color NegativeColor{0, 0, 0, 0};
    Engine::Color RecordColor{0, 0, 0, 0};

    static constexpr Engine::Range kYRange{-20, 20}; // FromY and ToY, within sight of the field
    static constexpr Engine::Range kTotalDurationRange{0.05, 10};
};
} // namespace Zarnith
