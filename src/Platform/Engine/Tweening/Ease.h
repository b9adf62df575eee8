#pragma once

namespace Engine
{
enum class Ease : int
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack
};

// Maps linear progress in [0, 1] to eased progress; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);
} // namespace Engine
