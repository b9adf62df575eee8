#pragma once
#include <array>
#include <string>

#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class GameplayState;
class TimingMargins;

// The game-over dialog's picture of the run's timing: how many arrivals had the eye in place by
// how much (late turns first, in red), with the median and the closest call beneath.
class MarginHistogram final : public Engine::Component
{
public:
    static constexpr std::size_t kBins = 8;
    // The upper edges of the bins after the late one, in milliseconds; the last bin is open.
    static constexpr std::array<double, kBins - 2> kEdges{50, 100, 150, 250, 400, 700};
    static constexpr float kTallest = 150.0f;

    void SetParts(std::array<Engine::UiImage*, kBins> bars, Engine::Text& caption);
    void Initialize(GameplayState& state, TimingMargins& margins);

    // The count of each bin and the caption, as the dialog shows them.
    std::array<int, kBins> Counts() const;
    std::string Caption() const;

protected:
    void OnDestroy() override;

private:
    void Show();

    std::array<Engine::UiImage*, kBins> m_bars{};
    Engine::Text* m_caption = nullptr;
    GameplayState* m_state = nullptr;
    TimingMargins* m_margins = nullptr;
};
} // namespace Zarnith
