/*
 * Shows the score system's current total, refreshed on every score change and on Restart.
 * Initialize must run before Restart, and the score system must be reset before it for the label
 * to show 0.
 */
#include "Gameplay/Scoring/ScoreView.h"

#include <algorithm>
#include <fmt/format.h>

#include "Gameplay/Scoring/ScoreSystem.h"

namespace Zarnith
{
void ScoreView::OnDestroy()
{
    if (m_scoreSystem != nullptr)
        m_scoreSystem->ScoreChanged.Remove(this, &ScoreView::UpdateScore);
    m_scoreSystem = nullptr;
}

void ScoreView::Initialize(ScoreSystem& scoreSystem)
{
    m_scoreSystem = &scoreSystem;
    m_scoreSystem->ScoreChanged.Add(this, &ScoreView::UpdateScore);
}

void ScoreView::UpdateScore(int, bool)
{
    char buffer[32];
    // The returned size is the untruncated length, hence the cap at the buffer size below.
    const auto result = fmt::format_to_n(buffer, sizeof(buffer), "Score: {0}", m_scoreSystem->Score());
    m_scoreText.SetText(std::string_view(buffer, std::min(result.size, sizeof(buffer))));
}
} // namespace Zarnith
