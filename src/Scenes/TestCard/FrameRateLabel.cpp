#include "Scenes/TestCard/FrameRateLabel.h"

#include <fmt/format.h>
#include <string_view>

#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
void FrameRateLabel::Update()
{
    m_elapsed += Engine::Time::UnscaledDeltaTime();
    ++m_frames;
    if (m_elapsed < kRefreshSeconds)
        return;
    // Formatted into a fixed buffer: the label's text only changes, nothing is allocated for it.
    const auto written = fmt::format_to_n(m_buffer.data(), m_buffer.size() - 1, "{:.0f} FPS   {:.2f} ms",
                                          m_frames / m_elapsed, 1000.0f * m_elapsed / m_frames);
    m_label.SetText(std::string_view(m_buffer.data(), written.size < m_buffer.size() ? written.size : m_buffer.size() - 1));
    m_elapsed = 0.0f;
    m_frames = 0;
}
} // namespace Zarnith
