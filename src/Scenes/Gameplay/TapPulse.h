#pragma once
#include <limits>

#include "Platform/Engine/Component.h"

namespace Zarnith
{
class InputSystem;

// A short swell of the eye on every tap, from the tap's own moment, so each press is felt with the
// sound off; none when the player asked for reduced motion. Only the picture moves: the eye's
// turning and judging are its own.
class TapPulse final : public Engine::Component
{
public:
    static constexpr float kSwell = 0.06f;
    static constexpr double kSeconds = 0.15;

    void Listen(InputSystem& input);
    // The eye's scale at an instant of unscaled time.
    float ScaleAt(double unscaledTime) const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnTapped();

    InputSystem* m_input = nullptr;
    double m_tappedAt = -std::numeric_limits<double>::infinity();
};
} // namespace Zarnith
