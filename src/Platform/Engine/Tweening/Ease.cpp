/*
 * Computes eased progress from linear progress with one stateless formula per curve; t is not
 * clamped.
 */
#include "Platform/Engine/Tweening/Ease.h"

#include <cmath>

#include "Platform/Engine/Math.h"

namespace Engine
{
namespace
{
// Sets the overshoot: InBack dips to about -0.1 near t = 0.42 and OutBack mirrors it above 1, so
// consumers must accept values outside [0, 1].
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
} // namespace

float Evaluate(Ease ease, float t)
{
    using Mathf::kPi;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
    {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
    {
        if (t < 0.5f)
            return 4.0f * t * t * t;
        // Here u runs from -1 to 0, so the curve ends exactly on 1; t = 0.75 gives u = -0.5 and
        // 0.9375.
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InBack:
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack:
    {
        const float u = 2.0f * t;
        if (u < 1.0f)
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
        // At t = 0.5, v = -1 yields 0.5, where the first half also ends.
        const float v = u - 2.0f;
        return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
    }
    }
    // Values matching no enumerator ease linearly.
    return t;
}
} // namespace Engine
