/*
 * Turns the timing margins of a finished run into a bar chart with a one-line caption. Initialize
 * subscribes to the end of the run, and only then are the margins counted into bins, the bars
 * resized and the caption written. The parts and the margins are held as raw pointers, and a
 * missing bar or caption is skipped.
 */
#include "Scenes/Gameplay/MarginHistogram.h"

#include <algorithm>
#include <cmath>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Scoring/TimingMargins.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
void MarginHistogram::SetParts(std::array<Engine::UiImage*, kBins> bars, Engine::Text& caption)
{
    m_bars = bars;
    m_caption = &caption;
}

void MarginHistogram::Initialize(GameplayState& state, TimingMargins& margins)
{
    m_state = &state;
    m_margins = &margins;
    m_state->GameIsOver.Add(this, &MarginHistogram::Show);
}

void MarginHistogram::OnDestroy()
{
    if (m_state != nullptr)
        m_state->GameIsOver.RemoveAll(this);
}

std::array<int, MarginHistogram::kBins> MarginHistogram::Counts() const
{
    std::array<int, kBins> counts{};
    if (m_margins == nullptr)
        return counts;
    for (const TimingMargins::Margin& margin : m_margins->Margins())
    {
        // A margin without a time falls in no bin at all, not even the first.
        if (!margin.seconds)
            continue;
        const double ms = *margin.seconds * 1000.0;
        // Bin 0 gathers wrong answers, whatever their time, together with negative margins.
        if (!margin.right || ms < 0.0)
        {
            ++counts[0];
            continue;
        }
        // Counts the edges at or below the margin, then shifts by one past bin 0. A margin under
        // the first edge gives 0 and lands in bin 1; one exactly on the first edge gives 1 and
        // lands in bin 2.
        const auto bin = std::upper_bound(kEdges.begin(), kEdges.end(), ms) - kEdges.begin();
        ++counts[static_cast<std::size_t>(bin) + 1];
    }
    return counts;
}

std::string MarginHistogram::Caption() const
{
    if (m_margins == nullptr || !m_margins->Median())
        return "No arrivals to time";
    const auto ms = [](double seconds) { return static_cast<long>(std::lround(seconds * 1000.0)); };
    std::string caption = Engine::Debug::Format("Median {0} ms", ms(*m_margins->Median()));
    if (const std::optional<double> closest = m_margins->ClosestCall())
        caption += Engine::Debug::Format("  \xC2\xB7  closest call {0} ms", ms(*closest));
    if (const int late = Counts()[0]; late > 0)
        caption += Engine::Debug::Format("  \xC2\xB7  {0} late", late);
    return caption;
}

void MarginHistogram::Show()
{
    const std::array<int, kBins> counts = Counts();
    // Bars are scaled to the fullest bin: with counts of 3 and 6 the first is half of kTallest.
    // The floor of 1 avoids dividing by zero when no margin was counted.
    const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
    for (std::size_t i = 0; i < kBins; ++i)
    {
        if (m_bars[i] == nullptr)
            continue;
        Engine::RectTransform& rect = m_bars[i]->GetRectTransform();
        // An empty bin keeps a sliver, so the scale reads as one.
        const float height = std::max(4.0f, kTallest * static_cast<float>(counts[i]) / static_cast<float>(most));
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }
    if (m_caption != nullptr)
        m_caption->SetText(Caption());
}
} // namespace Zarnith
