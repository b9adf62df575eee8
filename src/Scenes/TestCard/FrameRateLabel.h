#pragma once
#include <array>

#include "Platform/Engine/Component.h"

namespace Engine
{
class TextLabel;
}

namespace Zarnith
{
// Shows the frame rate and the mean frame time on a text label, refreshed twice a second.
class FrameRateLabel : public Engine::Component
{
public:
    static constexpr float kRefreshSeconds = 0.5f;

    explicit FrameRateLabel(Engine::TextLabel& label) : m_label(label) {}

protected:
    void Update() override;

private:
    Engine::TextLabel& m_label;
    float m_elapsed = 0.0f;
    int m_frames = 0;
    std::array<char, 64> m_buffer{};
};
} // namespace Zarnith
