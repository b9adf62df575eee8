#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class CanvasGroup;
}

namespace Zarnith
{
// Breathes a canvas group's alpha between a low value and 1, on unscaled time.
class CanvasGroupPulse : public Engine::Component
{
public:
    static constexpr float kPeriodSeconds = 2.0f;
    static constexpr float kLowestAlpha = 0.2f;

    // The alpha at a time since the pulse began: 1 at the start, lowest half a period later.
    static float AlphaAt(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::CanvasGroup* m_group = nullptr;
    float m_startTime = 0.0f;
};
} // namespace Zarnith
