#pragma once
#include "Effects/AnimationSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
// "current/total" and a bar filled by the same fraction, which slides to each new value.
class ProgressBar final : public Engine::Component
{
public:
    ProgressBar(Engine::Text& label, Engine::UiImage& fill) : m_label(label), m_fill(fill) {}

    void Initialize(const AnimationSettings& settings) { m_settings = &settings; }

    // A total of 0 shows an empty bar.
    void SetProgress(int current, int total);
    // The fraction the bar slides to.
    float TargetFill() const { return m_targetFill; }

private:
    const AnimationSettings* m_settings = nullptr;
    Engine::Text& m_label;
    Engine::UiImage& m_fill;
    Engine::Tween m_tween;
    float m_targetFill = 0.0f;
};
} // namespace Zarnith
